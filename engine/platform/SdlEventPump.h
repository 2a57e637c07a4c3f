#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/PlatformEvents.h"

class Window;

// Drains the window's events at the start of every frame into PlatformEvents::Current().
// F11 toggles fullscreen; the close button asks the application to quit (Application::Quit; the
// main loop then stops and sends OnApplicationQuit); losing focus or being minimised pauses
// (OnApplicationPause(true) once), coming back resumes (OnApplicationPause(false) once).
class SdlEventPump final : public EngineSystem {
public:
    explicit SdlEventPump(Window& window);
    ~SdlEventPump() override;

    void BeginFrame() override;

private:
    struct Controllers;
    void Handle(const void* sdlEvent, PlatformEvents& events);
    void HandleWindow(int windowEvent, PlatformEvents& events);
    void SetPaused(bool paused);

    Window& _window;
    std::unique_ptr<Controllers> _controllers;
    bool _paused = false;
    bool _focused = true;
    bool _minimised = false;
};
