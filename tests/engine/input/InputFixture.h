/*
 * Test events are pushed into the shared PlatformEvents queue, and the installed input step reads
 * them when the next frame runs. The queue is replaced by an empty one before and after a test, so
 * unread events cannot leak into another.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/core/EngineFixture.h"

// An engine with the input step installed and helpers that stand in for the window's pump.
class InputTest : public EngineTest {
protected:
    InputTest() {
        InputSystem::Install(engine);
        PlatformEvents::Current() = PlatformEvents();
    }
    ~InputTest() override { PlatformEvents::Current() = PlatformEvents(); }

    static void Pointer(PointerEvent::Type type, glm::vec2 at, int64_t finger = 1,
                        PointerKind kind = PointerKind::Touch, int button = 0) {
        PointerEvent e;
        e.type = type;
        e.kind = kind;
        e.fingerId = finger;
        e.button = button;
        e.position = at;
        // A Move counts as pressed too; only Up clears the flag.
        e.pressed = type != PointerEvent::Type::Up;
        PlatformEvents::Current().pointers.push_back(e);
    }
    static void Key(KeyCode key, bool down) { PlatformEvents::Current().keys.push_back({key, down, false}); }
};
