/*
 * Gives the scene manager a name and a builder function for each scene. The order of the calls
 * matters, since it sets the build order.
 */
#include "app/scenes/Scenes.h"

#include "app/scenes/Boot/BootScene.h"
#include "app/scenes/DrawItScene/DrawItScene.h"
#include "app/scenes/GameScene/GameScene.h"
#include "app/scenes/Leaderboard/LeaderboardScene.h"
#include "app/scenes/Showcase/ShowcaseScene.h"
#include "engine/core/SceneManager.h"

void RegisterScenes(SceneManager& scenes, const std::string& firstScene) {
    // Captures `firstScene` by copy, because the caller's string may be gone when the builder
    // runs.
    scenes.Register("Boot", [firstScene](Scene& scene) { BuildBootScene(scene, firstScene); });
    scenes.Register("GameScene", BuildGameScene);
    scenes.Register("DrawItScene", BuildDrawItScene);
    scenes.Register("Showcase", BuildShowcaseScene);
    scenes.Register("Leaderboard", BuildLeaderboardScene);
}
