#include "app/scenes/DrawItScene.h"

#include "game/device/GameSounds.h"

// The DrawIt mode's objects arrive with its own flow; the scene exists so it can be entered.
void BuildDrawItScene(Scene& /*scene*/) { GameSounds::PlayMusic(GameSounds::MusicDrawIt); }
