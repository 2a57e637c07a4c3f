#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/PlatformEvents.h"

class Window;

// Drains the window's events at the start of every frame into PlatformEvents::Current().
// F11 toggles fullscreen; the close button asks the application to quit (Application::Quit and
// OnApplicationQuit once); losing focus or being minimised pauses (OnApplicationPause(true)),
// coming back resumes.
class SdlEventPump final : public EngineSystem {
public:
    explicit SdlEventPump(Window& window);
    ~SdlEventPump() override;

    void BeginFrame() override;

private:
    struct Controllers;
    void Handle(const void* sdlEvent, PlatformEvents& events);
    void SetPaused(bool paused);

    Window& _window;
    std::unique_ptr<Controllers> _controllers;
    bool _paused = false;
    bool _quitSent = false;
};
