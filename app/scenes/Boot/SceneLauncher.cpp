/*
 * Loads the named scene on Start; an empty name loads nothing.
 */
#include "app/scenes/Boot/SceneLauncher.h"

#include "engine/core/SceneManager.h"

void SceneLauncher::Start() {
    if (!_scene.empty()) SceneManager::LoadScene(_scene);
}
