/*
 * Lets DrawIt components find each other without holding direct links. Scene setup fills a Parts
 * and passes it to SetParts; from then on the static accessors read from the scene's instance.
 * Components are kept as Ref and handed out as plain pointers that can be null, while the settings
 * are shared, read-only objects.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "kit/core/SceneSingletonComponent.h"
#include "engine/input/Joystick.h"

class DebugSettings;
class DrawItBridgeSettings;
class DrawItDataPersistenceManager;
class DrawItGameManager;
class DrawItGameSettings;
class DrawItLevelManager;
class DrawItPlayer;
class GameSettings;
class Joystick;

// The DrawIt scene's access point: every DrawIt component reaches its collaborators here.
class DrawItDependencies : public TremoGameKit::Core::SceneSingletonComponent<DrawItDependencies> {
public:
    // A member may be left out: a null component comes back as null from its accessor, and null
    // DrawIt or bridge settings fall back to defaults.
    struct Parts {
        DrawItGameManager* gameManager = nullptr;
        DrawItLevelManager* levelManager = nullptr;
        DrawItDataPersistenceManager* dataPersistenceManager = nullptr;
        DrawItPlayer* player = nullptr;
        Joystick* joystick = nullptr;
        std::shared_ptr<const DrawItGameSettings> drawItGameSettings;
        std::shared_ptr<const ::DrawItBridgeSettings> drawItBridgeSettings;
        std::shared_ptr<const ::GameSettings> gameSettings;
        std::shared_ptr<const ::DebugSettings> debugSettings;
    };
    // Replaces all the parts at once, so a member left unset in parts clears the earlier value.
    void SetParts(Parts parts);

    static DrawItGameManager* GameManager();
    static DrawItLevelManager* LevelManager();
    static DrawItDataPersistenceManager* DataPersistenceManager();
    static DrawItPlayer* Player();
    // Qualified with :: because inside the class the name Joystick means this function.
    static ::Joystick* Joystick();
    // The DrawIt tuning (creation defaults when the scene has none).
    static const DrawItGameSettings& GameSettings();
    static const ::DrawItBridgeSettings& DrawItBridgeSettings();

    void SingletonComponentAwake() override;

private:
    Ref<DrawItGameManager> _gameManager;
    Ref<DrawItLevelManager> _levelManager;
    Ref<DrawItDataPersistenceManager> _dataPersistentManager;
    Ref<DrawItPlayer> _player;
    Ref<::Joystick> _joystick;
    std::shared_ptr<const DrawItGameSettings> _drawItGameSettings;
    std::shared_ptr<const ::DrawItBridgeSettings> _drawItBridgeSettings;
    std::shared_ptr<const ::GameSettings> _gameSettings;
    std::shared_ptr<const ::DebugSettings> _debugSettings;
};
