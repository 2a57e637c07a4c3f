/*
 * Declares the hub that holds the scene's settings and managers. The settings come in through the
 * constructor and the managers are filled in on waking, so a lookup made before then finds
 * settings but no managers. The getters hand out plain pointers, which the caller must not delete.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "kit/core/SceneSingletonComponent.h"

class AchievementManager;
class CameraController;
class DebugSettings;
class DrawItDataPersistenceManager;
class GameManager;
class GameSettings;
class InputManager;
class LevelSettings;

// The melting scene's hub: its settings assets and scene-wide managers, reached through the
// ObjectExtensions lookups. It must wake before every other component of the scene.
class Services : public TremoGameKit::Core::SceneSingletonComponent<Services> {
public:
    Services(std::shared_ptr<const ::GameSettings> gameSettings, std::shared_ptr<const ::LevelSettings> levelSettings,
             std::shared_ptr<const ::DebugSettings> debugSettings);

    // Each getter has the name of the type it returns. Inside the class that name means the
    // method, so the types need the leading ::.
    const ::GameSettings* GameSettings() const { return _gameSettings.get(); }
    const ::LevelSettings* LevelSettings() const { return _levelSettings.get(); }
    const ::DebugSettings* DebugSettings() const { return _debugSettings.get(); }
    ::GameManager* GameManager() const { return _gameManager.get(); }
    ::InputManager* InputManager() const { return _inputManager.get(); }
    ::CameraController* CameraController() const { return _cameraController.get(); }
    ::AchievementManager* AchievementManager() const { return _achievementManager.get(); }
    ::DrawItDataPersistenceManager* DrawItDataPersistenceManager() const { return _drawItDataPersistenceManager.get(); }

    void SingletonComponentAwake() override;

private:
    void SetFrameRate() const;

    // Shared ownership keeps the assets alive as long as the hub. A null passed to the constructor
    // stays null in the getter.
    std::shared_ptr<const ::GameSettings> _gameSettings;
    std::shared_ptr<const ::LevelSettings> _levelSettings;
    std::shared_ptr<const ::DebugSettings> _debugSettings;
    // Empty until SingletonComponentAwake fills them.
    Ref<::GameManager> _gameManager;
    Ref<::InputManager> _inputManager;
    Ref<::CameraController> _cameraController;
    Ref<::AchievementManager> _achievementManager;
    Ref<::DrawItDataPersistenceManager> _drawItDataPersistenceManager;
};
