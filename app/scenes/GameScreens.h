#pragma once

class GameSettings;

// Builds the melting scene's screens: loading, menu with the shops and tabs, play widgets,
// victory with the roulette, failure and restart, and the joystick layer; then the UI that
// switches them by game state.
void BuildGameScreens(const GameSettings* gameSettings);
