/*
 * Keeps the player's input in one shared state and rebuilds it once per frame in ProcessFrame.
 * Window events wait in PlatformEvents and code-driven ones in the simulated queues of InputState;
 * both pass through the same Apply functions, which update the held state and record edges. The
 * getters only read the result, so callers within a frame agree with one another. A simulated call
 * therefore shows up in the getters only after the next ProcessFrame, except the left stick, which
 * is read directly.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace {

// Marks a pointer held by code, so that ReleaseAll can tell it from one held through the window.
constexpr int64_t kSimulatedFinger = -1;
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
constexpr size_t kButtonCount = static_cast<size_t>(ControllerButton::Count);

// Held state and this frame's edges of a set of keys or buttons.
template <size_t N>
struct Switches {
    // The edges are kept apart from `held`, so a press and release within one frame leaves down
    // and up set while held is already false.
    std::bitset<N> held, down, up;

    void ClearEdges() { down.reset(), up.reset(); }
    void Set(size_t i, bool pressed) {
        // An edge needs a real change: pressing what is already held, or releasing what is not,
        // records nothing.
        if (pressed && !held[i]) down[i] = true;
        if (!pressed && held[i]) up[i] = true;
        held[i] = pressed;
    }
    void ReleaseAll() {
        // Adds to the up edges instead of replacing them, so releases already seen this frame
        // survive.
        up |= held;
        held.reset();
    }
};

struct PointerState {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    PointerKind kind = PointerKind::Mouse;
    int64_t fingerId = 0;
    // The first press gets 1, which leaves 0 free to mean "no press".
    uint32_t pressId = 0;
    bool held = false;
    bool down = false;
    bool up = false;
    bool takenByUI = false;
    bool cancelled = false;  // ended by losing the focus, not by a release
};

struct InputState {
    PointerState pointer;
    Switches<kKeyCount> keys;
    Switches<kButtonCount> buttons;
    ControllerState controller;
    // Empty means the real controller is read; a zero vector still counts as a value and holds the
    // stick centred.
    std::optional<glm::vec2> simulatedStick;
    std::vector<PointerEvent> simulatedPointers;
    std::vector<KeyEvent> simulatedKeys;
    std::vector<ControllerButtonEvent> simulatedButtons;
    // The last state passed to SimulatePointer, which may differ from `pointer.held` until the
    // queue is applied.
    bool simulatedHeld = false;
    std::set<std::string, std::less<>> warnedAxes;
};

InputState& State() {
    static InputState state;
    return state;
}

// Code can drive input before anything installed the system; make sure someone applies it.
void EnsureSystem() {
    // InputSystem's constructor resets the whole state, so the Simulate calls run this before they
    // queue anything; the other way round, a first install would wipe the event just queued.
    if (Engine* engine = Engine::Current()) InputSystem::Install(*engine);
}

// Clamped to the last slot so that an out-of-range value cannot index past the bitset.
size_t KeyIndex(KeyCode key) { return std::min(static_cast<size_t>(key), kKeyCount - 1); }
size_t ButtonIndex(ControllerButton button) { return std::min(static_cast<size_t>(button), kButtonCount - 1); }

bool Tracks(const PointerState& p, const PointerEvent& e) { return p.kind == e.kind && p.fingerId == e.fingerId; }

void Press(PointerState& p, const PointerEvent& e) {
    // One press at a time: while the pointer is held, a further finger or button changes nothing,
    // not even the position.
    if (p.held || (e.kind == PointerKind::Mouse && e.button != 0)) return;
    p.held = p.down = true;
    p.kind = e.kind;
    p.fingerId = e.fingerId;
    p.position = p.pressPosition = e.position;
    // The UI's claim lasts past the release, so it can still be read in the up frame; only the
    // next press clears it. The UI therefore has to make its claim after ProcessFrame has applied
    // the press.
    p.takenByUI = false;
    p.cancelled = false;
    ++p.pressId;
}

void Apply(PointerState& p, const PointerEvent& e) {
    switch (e.type) {
        case PointerEvent::Type::Down: Press(p, e); break;
        case PointerEvent::Type::Move:
            // The mouse hovers without a button; a finger only exists while it touches.
            if ((p.held && Tracks(p, e)) || (!p.held && e.kind == PointerKind::Mouse)) p.position = e.position;
            break;
        case PointerEvent::Type::Up:
            // Only the finger or mouse that started the press can end it; a second finger lifting
            // leaves it held.
            if (!p.held || !Tracks(p, e) || (e.kind == PointerKind::Mouse && e.button != 0)) break;
            p.held = false;
            p.up = true;
            // The position moves to the release point, so a click test in the up frame checks
            // where the pointer was let go.
            p.position = e.position;
            break;
    }
}

void Apply(InputState& s, const KeyEvent& e) {
    // Repeats are dropped because, after a focus loss has released a key, a repeat would otherwise
    // count as a new press.
    if (!e.repeat) s.keys.Set(KeyIndex(e.key), e.down);
}

void Apply(InputState& s, const ControllerButtonEvent& e) {
    // `Count` is no button; without this test ButtonIndex would clamp it onto the last real one.
    if (e.button != ControllerButton::Count) s.buttons.Set(ButtonIndex(e.button), e.down);
}

float KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    const auto& keys = State().keys.held;
    // Either key of a side counts once, and opposite sides cancel: A with LeftArrow gives -1, A
    // with RightArrow gives 0.
    const float plus = keys[KeyIndex(positive)] || keys[KeyIndex(positiveAlt)] ? 1.0f : 0.0f;
    const float minus = keys[KeyIndex(negative)] || keys[KeyIndex(negativeAlt)] ? 1.0f : 0.0f;
    return plus - minus;
}

// The window never hears of a button or key let go while another window has the focus; without
// this a held arrow key or finger would steer on by itself after coming back.
void ReleaseAll(InputState& s) {
    PointerState& p = s.pointer;
    // A press made by code does not depend on the window, so it stays held through a focus loss.
    if (p.held && p.fingerId != kSimulatedFinger) {
        p.held = false;
        p.up = true;
        p.cancelled = true;
    }
    s.keys.ReleaseAll();
    s.buttons.ReleaseAll();
}

}  // namespace

glm::vec2 Input::pointerPosition() { return State().pointer.position; }
glm::vec2 Input::pointerPressPosition() { return State().pointer.pressPosition; }
bool Input::GetPointerDown() { return State().pointer.down; }
bool Input::GetPointer() { return State().pointer.held; }
bool Input::GetPointerUp() { return State().pointer.up; }
PointerKind Input::pointerKind() { return State().pointer.kind; }
uint32_t Input::pressId() { return State().pointer.pressId; }
void Input::SetPressTakenByUI(bool taken) { State().pointer.takenByUI = taken; }
bool Input::pressTakenByUI() { return State().pointer.takenByUI; }
bool Input::pressCancelled() { return State().pointer.cancelled; }

bool Input::GetKey(KeyCode key) { return State().keys.held[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State().keys.down[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().keys.up[KeyIndex(key)]; }
bool Input::GetButton(ControllerButton button) { return State().buttons.held[ButtonIndex(button)]; }
bool Input::GetButtonDown(ControllerButton button) { return State().buttons.down[ButtonIndex(button)]; }
bool Input::GetButtonUp(ControllerButton button) { return State().buttons.up[ButtonIndex(button)]; }

glm::vec2 Input::controllerLeftStick() {
    const InputState& s = State();
    if (s.simulatedStick) return *s.simulatedStick;
    return s.controller.connected ? s.controller.leftStick : glm::vec2(0.0f);
}

bool Input::controllerConnected() { return State().controller.connected; }

// Keys and stick are added before clamping: D with the stick at 0.5 gives 1.5, clamped to 1, while
// A with the same stick gives -0.5.
float Input::GetAxis(std::string_view name) {
    const glm::vec2 stick = controllerLeftStick();
    if (name == "Horizontal")
        return std::clamp(KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D) + stick.x, -1.0f, 1.0f);
    if (name == "Vertical")
        return std::clamp(KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W) + stick.y, -1.0f, 1.0f);
    // emplace reports true only for a name not seen before, so a misspelt axis read every frame
    // warns once.
    if (State().warnedAxes.emplace(name).second)
        Debug::LogWarning("Input axis \"" + std::string(name) + "\" is not set up; it reads 0");
    return 0.0f;
}

void Input::SimulatePointer(glm::vec2 position, bool pressed) {
    EnsureSystem();
    InputState& s = State();
    PointerEvent e;
    e.kind = PointerKind::Touch;
    e.fingerId = kSimulatedFinger;
    e.position = position;
    e.pressed = pressed;
    // The event type comes from comparing with the previous call: true, true, false gives Down,
    // Move, Up. A call with false while nothing is held becomes a touch Move, which Apply ignores.
    e.type = pressed == s.simulatedHeld ? PointerEvent::Type::Move
                                        : (pressed ? PointerEvent::Type::Down : PointerEvent::Type::Up);
    s.simulatedHeld = pressed;
    s.simulatedPointers.push_back(e);
}

void Input::SimulateKey(KeyCode key, bool down) {
    EnsureSystem();
    State().simulatedKeys.push_back({key, down, false});
}

void Input::SimulateLeftStick(glm::vec2 stick) {
    EnsureSystem();
    State().simulatedStick = stick;
}

void Input::SimulateButton(ControllerButton button, bool down) {
    EnsureSystem();
    State().simulatedButtons.push_back({button, down});
}

void Input::ProcessFrame(PlatformEvents& events) {
    InputState& s = State();
    // Edges live for one frame, so they go before any event is applied.
    s.pointer.down = s.pointer.up = false;
    s.keys.ClearEdges();
    s.buttons.ClearEdges();
    for (const PointerEvent& e : events.pointers) Apply(s.pointer, e);
    for (const KeyEvent& e : events.keys) Apply(s, e);
    for (const ControllerButtonEvent& e : events.controllerButtons) Apply(s, e);
    // Runs after the window's events, so a press that arrived in the same batch is let go too, and
    // before the simulated ones, so those still take effect this frame.
    if (events.focusLost) ReleaseAll(s);
    // An unplugged controller never sends the releases of what it held.
    if (s.controller.connected && !events.controller.connected) s.buttons.ReleaseAll();
    for (const PointerEvent& e : s.simulatedPointers) Apply(s.pointer, e);
    for (const KeyEvent& e : s.simulatedKeys) Apply(s, e);
    for (const ControllerButtonEvent& e : s.simulatedButtons) Apply(s, e);
    s.controller = events.controller;
    events.pointers.clear();
    events.keys.clear();
    events.controllerButtons.clear();
    s.simulatedPointers.clear();
    s.simulatedKeys.clear();
    s.simulatedButtons.clear();
}

// Also drops queued simulated input, forgets which axes were warned about and starts the press ids
// again from 0.
void Input::Reset() { State() = InputState(); }
