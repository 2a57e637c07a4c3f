#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// Key codes independent of the window library.
enum class KeyCode : uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash, BackQuote,
    Count
};

enum class ControllerButton : uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

enum class PointerKind : uint8_t { Mouse, Touch };

// One press, move or release of a finger or a mouse button. Positions are drawable pixels with
// (0, 0) at the BOTTOM-left of the window, as the cameras' screen points are. A mouse moving
// with no button held reports moves with `pressed` false.
struct PointerEvent {
    enum class Type : uint8_t { Down, Move, Up };
    Type type = Type::Move;
    PointerKind kind = PointerKind::Mouse;
    int64_t fingerId = 0;  // 0 for the mouse (button in `button`), the touch id otherwise
    int button = 0;        // mouse: 0 left, 1 right, 2 middle
    bool pressed = false;  // a button or the finger is down after this event
    glm::vec2 position{0.0f};
};

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
    bool repeat = false;
};

// The left stick in [-1, 1] with y up, a small dead zone already applied.
struct ControllerState {
    bool connected = false;
    glm::vec2 leftStick{0.0f};
    bool buttons[static_cast<int>(ControllerButton::Count)] = {};
};

struct ControllerButtonEvent {
    ControllerButton button = ControllerButton::A;
    bool down = true;
};

// Everything the window reported during one frame, filled by the platform's event pump at the
// start of the frame (EngineSystem::BeginFrame) and read by input. Tests fill it by hand.
struct PlatformEvents {
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<std::string> text;  // UTF-8 text typed this frame
    std::vector<ControllerButtonEvent> controllerButtons;
    ControllerState controller;     // the state at the end of the pump (persists across frames)
    bool resized = false;
    glm::ivec2 drawableSize{0};     // pixels; set whenever the window exists
    bool quitRequested = false;
    bool focusLost = false;
    bool focusGained = false;

    // The events of the current frame; the pump clears the per-frame lists first.
    static PlatformEvents& Current();
    void ClearFrame();
};

inline PlatformEvents& PlatformEvents::Current() {
    static PlatformEvents events;
    return events;
}

inline void PlatformEvents::ClearFrame() {
    pointers.clear();
    keys.clear();
    text.clear();
    controllerButtons.clear();
    resized = quitRequested = focusLost = focusGained = false;
}
