#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/PlatformEvents.h"

class Window;

// Drains the window's events at the start of every frame into PlatformEvents::Current().
// F11 toggles fullscreen; the close button asks the application to quit (Application::Quit; the
// main loop then stops and sends OnApplicationQuit); losing focus after having had it, or being
// minimised, pauses (OnApplicationPause(true) once), coming back resumes (OnApplicationPause(false)
// once). A window that never had focus (a bare X server) never counts as having lost it.
class SdlEventPump final : public EngineSystem {
public:
    explicit SdlEventPump(Window& window);
    ~SdlEventPump() override;

    void BeginFrame() override;
    // Off: focus and minimising are reported in the events but pause nothing.
    void SetFollowsFocus(bool follows) { _followsFocus = follows; }

private:
    struct Controllers;
    void Handle(const void* sdlEvent, PlatformEvents& events);
    void HandleWindow(int windowEvent, PlatformEvents& events);
    void SetPaused(bool paused);

    Window& _window;
    std::unique_ptr<Controllers> _controllers;
    bool _paused = false;
    bool _focused = true;
    bool _hadFocus = false;
    bool _followsFocus = true;
    bool _minimised = false;
};
