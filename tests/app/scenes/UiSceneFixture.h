#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/core/EngineFixture.h"

// An example scene's engine: input and UI installed in the game's order, and its objects found
// by name wherever they hang.
class UiSceneTest : public EngineTest {
protected:
    UiSceneTest() {
        InputSystem::Install(engine);
        engine.AddSystem<UiSystem>();
    }

    static Transform* FindDeep(Transform& from, std::string_view name) {
        if (from.gameObject().name() == name) return &from;
        for (Transform* child : from.children())
            if (Transform* found = FindDeep(*child, name)) return found;
        return nullptr;
    }
    Transform* Find(std::string_view name) {
        for (GameObject* root : engine.scenes().activeScene()->GetRootGameObjects())
            if (Transform* found = FindDeep(root->transform(), name)) return found;
        return nullptr;
    }
};
