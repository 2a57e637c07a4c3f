/*
 * Sets up the kit core, device services, sound and user settings, then adds the launcher that
 * carries the first scene's name.
 */
#include "app/scenes/BootScene.h"

#include "app/scenes/DeviceRig.h"
#include "app/scenes/SceneLauncher.h"
#include "engine/core/GameObject.h"
#include "game/device/GameSounds.h"
#include "game/device/UserSettings.h"
#include "kit/core/GameKitCore.h"

// The run-wide singletons live here; they survive every later scene load.
void BuildBootScene(Scene& /*scene*/, const std::string& firstScene) {
    GameObject::Create("GameKitCore")->AddComponent<TremoGameKit::Core::GameKitCore>();
    BuildDeviceServices();
    GameSounds::Configure();
    UserSettings::Apply();

    // Comes last, so the services are created before it.
    GameObject* launcher = GameObject::Create("SceneLauncher");
    launcher->AddComponent<SceneLauncher>(firstScene);
}
