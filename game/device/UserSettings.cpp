/*
 * Keeps the player's choices in PlayerPrefs and passes them on. The setters store first and then
 * call Apply, which reads everything back from the store, so the order matters.
 */
#include "game/device/UserSettings.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/AudioSystem.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

// A switch that was never stored counts as on.
bool GetSwitch(const char* key) { return PlayerPrefs::GetInt(key, 1) != 0; }

void SetSwitch(const char* key, bool on) {
    PlayerPrefs::SetInt(key, on ? 1 : 0);
    UserSettings::Apply();
}

}  // namespace

bool UserSettings::Sound() { return GetSwitch(SETTINGS_SOUND); }
void UserSettings::SetSound(bool on) { SetSwitch(SETTINGS_SOUND, on); }
bool UserSettings::Music() { return GetSwitch(SETTINGS_MUSIC); }
void UserSettings::SetMusic(bool on) { SetSwitch(SETTINGS_MUSIC, on); }
bool UserSettings::Vibration() { return GetSwitch(SETTINGS_VIBRATION); }
void UserSettings::SetVibration(bool on) { SetSwitch(SETTINGS_VIBRATION, on); }

int UserSettings::FrameRateCap() {
    const int stored = PlayerPrefs::GetInt(SETTINGS_FPS_CAP, 0);
    if (std::find(FrameRateCaps.begin(), FrameRateCaps.end(), stored) != FrameRateCaps.end()) return stored;
    Debug::LogWarning(std::string(SETTINGS_FPS_CAP) + " holds " + std::to_string(stored) +
                      ", not 30, 60 or 0; no frame-rate cap");
    return 0;
}

void UserSettings::SetFrameRateCap(int fps) {
    // A rate outside the list is stored as no cap: 45 becomes 0.
    if (std::find(FrameRateCaps.begin(), FrameRateCaps.end(), fps) == FrameRateCaps.end()) fps = 0;
    PlayerPrefs::SetInt(SETTINGS_FPS_CAP, fps);
    Apply();
}

int UserSettings::NextFrameRateCap() {
    // FrameRateCap returns only values from the list, so the search finds an entry and the
    // increment below stays within range. The cycle runs 30, 60, 0 and back to 30.
    auto it = std::find(FrameRateCaps.begin(), FrameRateCaps.end(), FrameRateCap());
    return ++it == FrameRateCaps.end() ? FrameRateCaps.front() : *it;
}

void UserSettings::Apply() {
    if (AudioSystem* audio = AudioSystem::Current()) {
        audio->SetEnabled(SoundKind::Effect, Sound());
        audio->SetEnabled(SoundKind::Music, Music());
    }
    // A stored rate outside the list arrives here as 0.
    Application::SetFrameRateCeiling(FrameRateCap());
    // Vibration is read by the haptics at each request, so it needs no hand-over.
}
