/*
 * Lets a test use the melting scene's screens as a player would, finding objects by name, reading
 * their texts and tapping them with synthetic touches. Lookups go through the active scene, or
 * down from a found object by way of AllBelow, and the first match wins. Tap turns a button's
 * corners into a point on the screen and queues a press and a release there, running a frame after
 * each, so game time moves on with every tap. A test about reports calls OpenReport first and
 * ReportCount last, as counting closes the file.
 */
#pragma once

#include <fstream>
#include <string>

#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/flow/GameSceneFixture.h"

// The real melting scene with its screens, and the player's finger on them.
class ScreensTest : public GameSceneTest {
protected:
    // Closes the report for tests that opened it and stopped before counting.
    ~ScreensTest() override { Report::Close(); }

    // Finds inactive objects too, so a result doesn't mean the object is visible; Shown adds that
    // check.
    static GameObject* Find(const std::string& name) {
        for (const auto& object : SceneManager::GetActiveScene().objects())
            if (object->IsAlive() && object->name() == name) return object.get();
        return nullptr;
    }
    // The first object named `name` below the object named `under`.
    static GameObject* FindUnder(const std::string& under, const std::string& name) {
        GameObject* root = Find(under);
        if (!root) return nullptr;
        for (Transform* t : AllBelow(root->transform()))
            if (t->gameObject().name() == name) return &t->gameObject();
        return nullptr;
    }
    // The first object named `name` below `root`.
    static GameObject* Below(GameObject& root, const std::string& name) {
        for (Transform* t : AllBelow(root.transform()))
            if (t->gameObject().name() == name) return &t->gameObject();
        return nullptr;
    }
    template <class T>
    static T* Widget(const std::string& under, const std::string& name) {
        GameObject* object = FindUnder(under, name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static bool Shown(const std::string& name) {
        GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
    static std::string TextOf(const std::string& under, const std::string& name) {
        Text* text = Widget<Text>(under, name);
        return text ? text->text() : "<none>";
    }

    // A finger press and release on the middle of the button's part on screen, one frame each.
    void Tap(Button& button) { Tap(*button.GetComponent<RectTransform>()); }
    void Tap(RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        // Clamping the corners first aims at the visible part: a button from x -100 to 300 is
        // tapped at 150, the middle of 0 to 300, and not at 100.
        const glm::vec2 low = glm::clamp(glm::vec2(corners[0]), glm::vec2(0.0f), screen);
        const glm::vec2 high = glm::clamp(glm::vec2(corners[2]), glm::vec2(0.0f), screen);
        const glm::vec2 at = (low + high) * 0.5f;
        // Each event gets a frame of its own, so the press is handled before the release arrives.
        for (auto type : {PointerEvent::Type::Down, PointerEvent::Type::Up}) {
            PointerEvent e;
            e.type = type;
            e.kind = PointerKind::Touch;
            e.fingerId = 1;
            e.position = at;
            e.pressed = type == PointerEvent::Type::Down;
            PlatformEvents::Current().pointers.push_back(e);
            Frames(1);
        }
    }
    void Tap(const std::string& under, const std::string& name) {
        Button* button = Widget<Button>(under, name);
        // A failed assertion leaves only this function: the test is marked as failed but carries
        // on with its next line, without the tap.
        ASSERT_TRUE(button) << name << " under " << under;
        Tap(*button);
    }

    void OpenReport() { ASSERT_TRUE(Report::Open(prefs.dir() / "report.jsonl")); }
    // How many lines of the report mention `needle`; the report ends here.
    int ReportCount(const std::string& needle) {
        Report::Close();
        std::ifstream in(prefs.dir() / "report.jsonl");
        int count = 0;
        // Counts lines, not matches, so a line holding the text twice adds one.
        for (std::string line; std::getline(in, line);)
            if (line.find(needle) != std::string::npos) ++count;
        return count;
    }

protected:
    // Lists each child directly before its own descendants and leaves out the root: children A,
    // with A1 below it, and B give A, A1, B. The "first" match of the lookups above means first in
    // this order.
    static std::vector<Transform*> AllBelow(Transform& root) {
        std::vector<Transform*> found;
        for (Transform* child : root.children()) {
            found.push_back(child);
            for (Transform* below : AllBelow(*child)) found.push_back(below);
        }
        return found;
    }
};
