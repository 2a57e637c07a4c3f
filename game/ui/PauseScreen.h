#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/IPlayStatus.h"

class Button;
class GameObject;
class SettingsPanel;

// The pause screen of either mode. Escape, or a controller's Back or Start, pauses during play;
// so does the application pausing (the window losing focus) in any state once the level is
// shown. The mode answers those two questions through `playStatus`. Pausing
// stops game time for its own reason and runs the engine's pause hooks, so that what saves on
// pause saves; resume, settings and quit are offered. Quit leaves the way closing the window does.
class PauseScreen final : public Component {
public:
    struct View {
        GameObject* screen = nullptr;  // shown while paused; this component's object stays active
        Button* resumeButton = nullptr;
        Button* settingsButton = nullptr;
        Button* quitButton = nullptr;
        SettingsPanel* settings = nullptr;
        // The mode being paused; it may be gone (nullptr) while the scene is torn down.
        std::function<const IPlayStatus*()> playStatus;
    };

    explicit PauseScreen(View view) : _view(view) {}

    bool IsOpen() const { return _open; }
    // What the pause key does: the engine's pause hooks run, and this screen opens among them.
    void Pause();
    void Resume();
    void Quit();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    bool PausePressed() const;
    const IPlayStatus* PlayStatus() const;
    bool CanOpen() const;
    void Open();
    void Show(bool shown);

    View _view;
    bool _open = false;
    bool _pausedByKey = false;  // the hooks were run by us, so resuming runs them again
};
