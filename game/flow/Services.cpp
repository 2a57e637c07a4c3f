/*
 * Fills the scene hub when it wakes: it searches the scene once for each manager, keeps the
 * results for the lookups, then applies the frame rate from the settings given to the constructor.
 */
#include "game/flow/Services.h"

#include "drawit/DrawItDataPersistenceManager.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/play/CameraController.h"
#include "game/play/InputManager.h"
#include "game/settings/DebugSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "game/ui/AchievementManager.h"

Services::Services(std::shared_ptr<const ::GameSettings> gameSettings,
                   std::shared_ptr<const ::LevelSettings> levelSettings,
                   std::shared_ptr<const ::DebugSettings> debugSettings)
    : _gameSettings(std::move(gameSettings)),
      _levelSettings(std::move(levelSettings)),
      _debugSettings(std::move(debugSettings)) {}

// Managers are looked up at this moment, so one added to the scene later is not picked up here.
void Services::SingletonComponentAwake() {
    Scene& scene = *gameObject().scene();
    _gameManager = scene.FindObjectOfType<::GameManager>();
    _inputManager = scene.FindObjectOfType<::InputManager>();
    _cameraController = scene.FindObjectOfType<::CameraController>();
    _achievementManager = scene.FindObjectOfType<::AchievementManager>();
    _drawItDataPersistenceManager = scene.FindObjectOfType<::DrawItDataPersistenceManager>();
    SetFrameRate();
}

// Development builds use the debug rate, other builds the game rate. If the matching asset is
// null, a default-constructed settings object supplies the number, so a rate is still set.
void Services::SetFrameRate() const {
    if (Application::isDevelopmentBuild()) {
        Application::SetTargetFrameRate(_debugSettings ? _debugSettings->CustomFrameRate : ::DebugSettings().CustomFrameRate);
    } else {
        Application::SetTargetFrameRate(_gameSettings ? _gameSettings->TargetFrameRate : ::GameSettings().TargetFrameRate);
    }
}
