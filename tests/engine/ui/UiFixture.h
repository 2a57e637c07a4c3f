#pragma once

#include <string>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/input/InputFixture.h"

// A 1080 × 1920 screen with an event system; canvases are made by the tests inside LoadScene.
class UiTest : public InputTest {
protected:
    UiTest() {
        engine.AddSystem<UiSystem>();  // after the input step, as the game installs it
        Screen::SetSize(1080, 1920);
    }
    ~UiTest() override { Screen::SetSize(540, 960); }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
    static void MakeEventSystem() { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // A child of `parent` anchored at its bottom-left corner: `rect` in the parent's pixels.
    static RectTransform* MakeRect(const std::string& name, Transform& parent, Rect rect) {
        auto* object = GameObject::Create(name, &parent);
        auto* rt = object->AddComponent<RectTransform>();
        rt->SetPivot({0, 0});
        rt->Place({0, 0}, rect.size(), rect.position());
        return rt;
    }
    template <class T>
    static T* Make(const std::string& name, Transform& parent, Rect rect) {
        RectTransform* rt = MakeRect(name, parent, rect);
        rt->gameObject().AddComponent<Image>();
        return rt->gameObject().AddComponent<T>();
    }

    void Tap(glm::vec2 at) {
        Pointer(PointerEvent::Type::Down, at);
        Frames(1);
        Pointer(PointerEvent::Type::Up, at);
        Frames(1);
    }
};
