/*
 * Shows the stored user settings as rows and changes them on a tap. Awake gives each row a
 * function that writes the new value through UserSettings, and Refresh then reads all rows back,
 * so the panel keeps no copy of the values. Whether it is open is likewise read from the panel
 * object's active flag.
 */
#include "game/ui/SettingsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/device/UserSettings.h"

namespace {

void OnTap(const SettingsPanel::Row& row, Ref<SettingsPanel> panel, void (*flip)()) {
    if (!row.button) return;
    // The flip function captures nothing, so the setting changes even if the panel is gone; only
    // the redraw is skipped.
    row.button->onClick().Add([panel, flip] {
        flip();
        if (panel) panel->Refresh();
    });
}

}  // namespace

void SettingsPanel::Awake() {
    Ref<SettingsPanel> self(this);
    OnTap(_view.sound, self, [] { UserSettings::SetSound(!UserSettings::Sound()); });
    OnTap(_view.music, self, [] { UserSettings::SetMusic(!UserSettings::Music()); });
    OnTap(_view.vibration, self, [] { UserSettings::SetVibration(!UserSettings::Vibration()); });
    OnTap(_view.frameRate, self, [] { UserSettings::SetFrameRateCap(UserSettings::NextFrameRateCap()); });
    if (_view.closeButton) _view.closeButton->onClick().Add([self] {
        if (self) self->Close();
    });
    Close();
}

bool SettingsPanel::IsOpen() const { return _view.panel && _view.panel->activeSelf(); }

void SettingsPanel::Open() {
    // Refreshed before showing, as the settings may have changed while the panel was closed.
    Refresh();
    if (_view.panel) _view.panel->SetActive(true);
}

void SettingsPanel::Close() {
    if (_view.panel) _view.panel->SetActive(false);
}

void SettingsPanel::Refresh() {
    Show(_view.sound, UserSettings::Sound(), UserSettings::Sound() ? "ON" : "OFF");
    Show(_view.music, UserSettings::Music(), UserSettings::Music() ? "ON" : "OFF");
    Show(_view.vibration, UserSettings::Vibration(), UserSettings::Vibration() ? "ON" : "OFF");
    const int cap = UserSettings::FrameRateCap();
    // A cap of 60 reads "60"; 0 or less reads "NONE".
    const std::string label = cap > 0 ? std::to_string(cap) : "NONE";
    // This row has no off state, so its pill has the on colour even for "NONE".
    Show(_view.frameRate, true, label.c_str());
}

void SettingsPanel::Show(const Row& row, bool on, const char* label) const {
    if (row.value) row.value->SetText(label);
    if (row.pill) row.pill->SetColor(on ? _view.onColor : _view.offColor);
}
