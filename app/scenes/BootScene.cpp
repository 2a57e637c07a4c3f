#include "app/scenes/BootScene.h"

#include "app/scenes/SceneLauncher.h"
#include "engine/core/GameObject.h"

void BuildBootScene(Scene& /*scene*/, const std::string& firstScene) {
    GameObject* launcher = GameObject::Create("SceneLauncher");
    launcher->AddComponent<SceneLauncher>(firstScene);
}
