#pragma once

#include <functional>

class GameSettings;
class IPlayStatus;
class SettingsPanel;

// Builds the melting scene's screens: loading, menu with the shops and tabs, play widgets,
// victory with the roulette, failure and restart, and the joystick layer; then the UI that
// switches them by game state.
void BuildGameScreens(const GameSettings* gameSettings);

// The settings panel (sound, music, vibration, frame-rate cap) above every screen, closed; both
// modes open it from a gear button.
SettingsPanel* BuildSettingsScreen();

// The pause screen (resume, settings, quit) over the mode that `playStatus` answers for.
void BuildPauseScreen(SettingsPanel* settings, std::function<const IPlayStatus*()> playStatus);
