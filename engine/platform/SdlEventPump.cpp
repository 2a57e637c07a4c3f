/*
 * Translates SDL's event queue into the engine's own per-frame events. BeginFrame clears the last
 * frame's events, passes each queued SDL event to Handle, and then fills in the values that depend
 * on the whole batch: drawable size, controller presence and the filtered stick. Window events
 * also update the focus and minimised flags, from which the pause state is worked out and sent to
 * the engine when it changes. Controllers are opened and closed here as they come and go.
 */
#include "engine/platform/SdlEventPump.h"

#include <cmath>
#include <vector>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"

namespace {

// The share of the stick's travel around its centre that counts as rest.
constexpr float kStickDeadZone = 0.15f;

// The three ranges rely on KeyCode listing A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps, as
// SDL does: SDLK_c is 2 past SDLK_a, so it becomes A + 2. Keys with no match give None, which
// Handle does not queue.
KeyCode TranslateKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        default: return KeyCode::None;
    }
}

// Count stands for "no such button"; Handle must drop it before using the result as an index.
ControllerButton TranslateButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return ControllerButton::A;
        case SDL_CONTROLLER_BUTTON_B: return ControllerButton::B;
        case SDL_CONTROLLER_BUTTON_X: return ControllerButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return ControllerButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return ControllerButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return ControllerButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return ControllerButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return ControllerButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return ControllerButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return ControllerButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return ControllerButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return ControllerButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ControllerButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ControllerButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ControllerButton::DPadRight;
        default: return ControllerButton::Count;  // paddles and the like: not used
    }
}

// Radial dead zone, rescaled so that the stick still reaches 1 at its rim.
glm::vec2 ApplyDeadZone(glm::vec2 raw) {
    const float length = std::sqrt(raw.x * raw.x + raw.y * raw.y);
    // This also keeps a zero length from reaching the division below.
    if (length < kStickDeadZone) return {0.0f, 0.0f};
    // A raw length of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. The cap matters on diagonals, where
    // both axes together can exceed 1. Only the length changes, not the direction.
    const float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return raw * (scaled / length);
}

}  // namespace

struct SdlEventPump::Controllers {
    // Owned: opened on connection, closed on removal or in the destructor.
    std::vector<SDL_GameController*> open;
    // The left stick before the dead zone, kept across frames because SDL reports an axis only
    // when it changes. All open controllers write to this one value.
    glm::vec2 rawStick{0.0f};
};

SdlEventPump::SdlEventPump(Window& window) : _window(window), _controllers(std::make_unique<Controllers>()) {
    // SDL sends SDL_TEXTINPUT events only while text input is started.
    SDL_StartTextInput();
}

SdlEventPump::~SdlEventPump() {
    for (SDL_GameController* controller : _controllers->open) SDL_GameControllerClose(controller);
}

void SdlEventPump::BeginFrame() {
    PlatformEvents& events = PlatformEvents::Current();
    // Must come before the polling, or this frame's events would be wiped.
    events.ClearFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(&event, events);
    // Read after the queue is drained, so a resize in this batch is already counted.
    events.drawableSize = _window.drawableSize();
    events.controller.connected = !_controllers->open.empty();
    // Filtered once both axes are up to date, since the dead zone needs the length of the whole
    // vector.
    events.controller.leftStick = ApplyDeadZone(_controllers->rawStick);
}

void SdlEventPump::SetPaused(bool paused) {
    // Several window events can lead to the same state; only a real change is passed on.
    if (_paused == paused) return;
    _paused = paused;
    // With no engine running the state is still recorded, but nobody is told.
    if (Engine* engine = Engine::Current()) engine->NotifyApplicationPause(paused);
}

void SdlEventPump::HandleWindow(int windowEvent, PlatformEvents& events) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: events.resized = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            events.focusLost = true;
            _focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.focusGained = true;
            // `_hadFocus` is never cleared again; from the first focus on, a loss of focus counts.
            _focused = _hadFocus = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; break;
        default: break;
    }
    // Paused while either holds: a window restored but not yet focused stays paused.
    if (_followsFocus) SetPaused((_hadFocus && !_focused) || _minimised);
}

// `sdlEvent` must point to an SDL_Event; the untyped pointer keeps SDL out of the header.
void SdlEventPump::Handle(const void* sdlEvent, PlatformEvents& events) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    const glm::ivec2 drawable = _window.drawableSize(), points = _window.size();
    // Pixels per window point: 1600 pixels across 800 points gives 2. A window with no size falls
    // back to 1 rather than dividing by zero.
    const glm::vec2 scale = points.x > 0 && points.y > 0 ? glm::vec2(drawable) / glm::vec2(points) : glm::vec2(1.0f);
    // Window points, top-left origin → screen pixels, bottom-left, in the game's column.
    const glm::vec2 column(Screen::origin());
    // With 800x600 points and 1600x1200 pixels, the point (100, 50) becomes (200, 1200 - 100) =
    // (200, 1100), less the column's origin.
    auto fromWindow = [&](int x, int y) { return glm::vec2(x * scale.x, drawable.y - y * scale.y) - column; };
    // SDL gives touches as 0..1 of the window, so they scale by the drawable size itself and not
    // by `scale`.
    auto fromTouch = [&](float x, float y) {
        return glm::vec2(x * drawable.x, (1.0f - y) * drawable.y) - column;
    };
    switch (e.type) {
        case SDL_QUIT:
            // Only asks: the main loop ends the frame and sends OnApplicationQuit once on its way
            // out, whatever made it stop.
            events.quitRequested = true;
            Application::Quit();
            break;
        case SDL_WINDOWEVENT: HandleWindow(e.window.event, events); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = TranslateKey(e.key.keysym.sym);
            const bool down = e.type == SDL_KEYDOWN;
            // Repeats are left out, or holding F11 would keep flipping the mode. The key is still
            // queued below like the others.
            if (down && !e.key.repeat && key == KeyCode::F11) _window.ToggleFullscreen();
            // Ctrl+Q leaves the way closing the window does.
            if (down && e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) {
                events.quitRequested = true;
                Application::Quit();
            }
            // Repeats are queued too, marked by the last field, so that a reader can tell them
            // from a fresh press.
            if (key != KeyCode::None) events.keys.push_back({key, down, e.key.repeat != 0});
            break;
        }
        // Typed text arrives apart from the key events, with layout and modifiers already applied.
        case SDL_TEXTINPUT: events.text.emplace_back(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse event under this id; the finger events below
            // carry it, so taking both would count it twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Left is 0, right is 1, and the middle and side buttons all become 2.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            events.pointers.push_back({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, PointerKind::Mouse, 0,
                                       button, down, fromWindow(e.button.x, e.button.y)});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // A move names no button; the flag tells whether the left one is held.
            events.pointers.push_back({PointerEvent::Type::Move, PointerKind::Mouse, 0, 0,
                                       (e.motion.state & SDL_BUTTON_LMASK) != 0, fromWindow(e.motion.x, e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                              : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                       : PointerEvent::Type::Move;
            // The finger id goes along so that simultaneous touches can be told apart.
            events.pointers.push_back({type, PointerKind::Touch, static_cast<int64_t>(e.tfinger.fingerId), 0,
                                       type != PointerEvent::Type::Up, fromTouch(e.tfinger.x, e.tfinger.y)});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index; in the removal event it is an instance id,
            // which is why the search below compares instance ids.
            if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
                _controllers->open.push_back(controller);
                Debug::Log(fmt::format("Game controller connected: {}", SDL_GameControllerName(controller)));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = _controllers->open.begin(); it != _controllers->open.end(); ++it) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != e.cdevice.which) continue;
                SDL_GameControllerClose(*it);
                _controllers->open.erase(it);
                // No further axis event will come from the removed controller, so without this a
                // tilted stick would stay tilted.
                _controllers->rawStick = {0.0f, 0.0f};
                // Erasing invalidated the iterator, so the loop must end here.
                break;
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's range is -32768..32767, so full left would come out just below -1 without the
            // limit.
            const float value = std::max(-1.0f, e.caxis.value / 32767.0f);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) _controllers->rawStick.x = value;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) _controllers->rawStick.y = -value;  // SDL's y points down
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const ControllerButton button = TranslateButton(e.cbutton.button);
            if (button == ControllerButton::Count) break;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // The array holds the button's latest state, while the list keeps the order of
            // changes, so a press and release within one frame both show.
            events.controller.buttons[static_cast<int>(button)] = down;
            events.controllerButtons.push_back({button, down});
            break;
        }
        default: break;
    }
}
