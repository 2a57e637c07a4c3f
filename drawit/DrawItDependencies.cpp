/*
 * Holds the DrawIt scene's collaborators and hands them out through static accessors. SetParts
 * fills the scene's instance, and each accessor looks that instance up again on every call.
 * Without an instance the component accessors give null, so callers must test for it, while the
 * two settings accessors fall back to defaults and always have something to refer to. On awake the
 * instance also sets the application's target frame rate.
 */
#include "drawit/DrawItDependencies.h"

#include "bridge/DrawItBridgeSettings.h"
#include "drawit/DrawItDataPersistenceManager.h"
#include "drawit/DrawItGameManager.h"
#include "drawit/DrawItGameSettings.h"
#include "drawit/DrawItLevelManager.h"
#include "drawit/DrawItPlayer.h"
#include "engine/core/Application.h"
#include "engine/input/Joystick.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"

namespace {

DrawItDependencies* Hub() { return DrawItDependencies::Instance(); }

}  // namespace

void DrawItDependencies::SetParts(Parts parts) {
    _gameManager = parts.gameManager;
    _levelManager = parts.levelManager;
    _dataPersistentManager = parts.dataPersistenceManager;
    _player = parts.player;
    _joystick = parts.joystick;
    _drawItGameSettings = std::move(parts.drawItGameSettings);
    _drawItBridgeSettings = std::move(parts.drawItBridgeSettings);
    _gameSettings = std::move(parts.gameSettings);
    _debugSettings = std::move(parts.debugSettings);
}

// The settings must be in place before this runs, or class defaults decide the frame rate. The
// leading :: is needed because the accessor GameSettings hides the type of that name inside this
// class.
void DrawItDependencies::SingletonComponentAwake() {
    if (Application::isDevelopmentBuild())
        Application::SetTargetFrameRate(_debugSettings ? _debugSettings->CustomFrameRate : ::DebugSettings().CustomFrameRate);
    else
        Application::SetTargetFrameRate(_gameSettings ? _gameSettings->TargetFrameRate : ::GameSettings().TargetFrameRate);
}

DrawItGameManager* DrawItDependencies::GameManager() { return Hub() ? Hub()->_gameManager.get() : nullptr; }
DrawItLevelManager* DrawItDependencies::LevelManager() { return Hub() ? Hub()->_levelManager.get() : nullptr; }
DrawItDataPersistenceManager* DrawItDependencies::DataPersistenceManager() {
    return Hub() ? Hub()->_dataPersistentManager.get() : nullptr;
}
DrawItPlayer* DrawItDependencies::Player() { return Hub() ? Hub()->_player.get() : nullptr; }
::Joystick* DrawItDependencies::Joystick() { return Hub() ? Hub()->_joystick.get() : nullptr; }

// The defaults are static because a reference is returned, which must outlive the call.
const DrawItGameSettings& DrawItDependencies::GameSettings() {
    static const DrawItGameSettings defaults;
    return Hub() && Hub()->_drawItGameSettings ? *Hub()->_drawItGameSettings : defaults;
}

const ::DrawItBridgeSettings& DrawItDependencies::DrawItBridgeSettings() {
    static const ::DrawItBridgeSettings defaults;
    return Hub() && Hub()->_drawItBridgeSettings ? *Hub()->_drawItBridgeSettings : defaults;
}
