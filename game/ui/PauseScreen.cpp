/*
 * Opens and closes a pause overlay and stops game time along with it. A key press goes through
 * Pause to the engine's pause notification, and the screen opens in OnApplicationPause, just as it
 * does for a pause from outside. Resume undoes this, and notifies the engine only if the pause
 * began with Pause.
 */
#include "game/ui/PauseScreen.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/ui/SettingsPanel.h"

void PauseScreen::Awake() {
    // The click handlers hold a Ref and test it, so a click after this component is gone does
    // nothing.
    Ref<PauseScreen> self(this);
    if (_view.resumeButton) _view.resumeButton->onClick().Add([self] {
        if (self) self->Resume();
    });
    if (_view.quitButton) _view.quitButton->onClick().Add([self] {
        if (self) self->Quit();
    });
    SettingsPanel* settings = _view.settings;
    Ref<SettingsPanel> panel(settings);
    if (_view.settingsButton) _view.settingsButton->onClick().Add([panel] {
        if (panel) panel->Open();
    });
    Show(false);
}

bool PauseScreen::PausePressed() const {
    return Input::GetKeyDown(KeyCode::Escape) || Input::GetButtonDown(ControllerButton::Back) ||
           Input::GetButtonDown(ControllerButton::Start);
}

void PauseScreen::Update() {
    if (!PausePressed()) return;
    SettingsPanel* settings = _view.settings;
    // An open settings panel takes the key first: one press closes the panel, the next one
    // resumes.
    if (settings && settings->IsOpen()) return settings->Close();
    if (_open) return Resume();
    const IPlayStatus* play = PlayStatus();
    if (play && play->IsInPlay()) Pause();
}

void PauseScreen::Pause() {
    if (_open) return;
    Engine* engine = Engine::Current();
    // Without an engine there are no hooks to run, so the screen opens directly and _pausedByKey
    // stays false.
    if (!engine) return Open();
    // Set before notifying, because the screen opens during that call.
    _pausedByKey = true;
    engine->NotifyApplicationPause(true);
    if (!_open) _pausedByKey = false;  // nothing to pause here after all
}

const IPlayStatus* PauseScreen::PlayStatus() const { return _view.playStatus ? _view.playStatus() : nullptr; }

bool PauseScreen::CanOpen() const {
    const IPlayStatus* play = PlayStatus();
    return play && play->IsLevelShown();
}

void PauseScreen::OnApplicationPause(bool paused) {
    // Coming back leaves the screen up: the player resumes when ready.
    if (paused) Open();
}

void PauseScreen::Open() {
    // The _open check gives one Time::Stop per opening, to match the one Time::Resume, even if
    // several pause notifications arrive.
    if (_open || !CanOpen()) return;
    _open = true;
    Time::Stop(TimeStopReason::Pause);
    Show(true);
    Report::Write("pause", {{"paused", true}});
}

void PauseScreen::Resume() {
    if (!_open) return;
    _open = false;
    if (SettingsPanel* settings = _view.settings) settings->Close();
    Show(false);
    Time::Resume(TimeStopReason::Pause);
    Report::Write("pause", {{"paused", false}});
    if (_pausedByKey) {
        // Cleared before notifying, so that a Pause made from within the hooks would keep the flag
        // it sets.
        _pausedByKey = false;
        if (Engine* engine = Engine::Current()) engine->NotifyApplicationPause(false);
    }
}

void PauseScreen::Quit() { Application::Quit(); }

void PauseScreen::OnDestroy() {
    // A scene left while paused (quit, a reload) must not leave time stopped behind it.
    if (_open) Time::Resume(TimeStopReason::Pause);
}

void PauseScreen::Show(bool shown) {
    if (_view.screen) _view.screen->SetActive(shown);
}
