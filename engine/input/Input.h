#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/platform/PlatformEvents.h"

// The player's input as the game reads it, one consistent snapshot per frame.
//
// The pointer is the mouse's left button or the first finger on the screen: a second finger, or
// another button, is ignored until the first is lifted. Positions are pixels with (0, 0) at the
// bottom-left. "Down" and "Up" are true in the one frame the press starts or ends (both may be
// true in one frame for a very short tap). Axes "Horizontal" and "Vertical" combine the arrow
// keys, WASD and the controller's left stick, clamped to [-1, 1], without smoothing. Losing the
// window's focus lets go of the pointer, every key and button (their releases would never arrive).
class Input {
public:
    static glm::vec2 pointerPosition();
    static glm::vec2 pointerPressPosition();  // where the current (or last) press started
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static PointerKind pointerKind();
    // Grows by one with every press: tells one press from the next.
    static uint32_t pressId();

    // The UI takes a press that lands on one of its widgets; the joystick then ignores it.
    static void SetPressTakenByUI(bool taken);
    static bool pressTakenByUI();
    // The last press ended because the window lost the focus: nothing was released on purpose,
    // so it clicks nothing.
    static bool pressCancelled();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static glm::vec2 controllerLeftStick();
    static bool controllerConnected();
    // A controller's buttons, with the same edges as keys. Unplugging the controller lets go of
    // what it held.
    static bool GetButton(ControllerButton button);
    static bool GetButtonDown(ControllerButton button);
    static bool GetButtonUp(ControllerButton button);

    // Code-driven input (tests, the autoplay bot), applied at the next frame's input step after
    // the window's events. A pointer held by code behaves as a finger.
    static void SimulatePointer(glm::vec2 position, bool pressed);
    static void SimulateKey(KeyCode key, bool down);
    static void SimulateLeftStick(glm::vec2 stick);
    static void SimulateButton(ControllerButton button, bool down);

    // The input step of a frame: clears the edges, then applies the frame's events in order.
    // Consumes the pointer, key and button lists of `events` (so a frame without a window pump does not
    // replay them).
    static void ProcessFrame(PlatformEvents& events);
    // Everything released and forgotten (a new engine, a test).
    static void Reset();
};
