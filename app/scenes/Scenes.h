#pragma once

#include <string>

class SceneManager;

// Registers every scene in build order: "Boot" (0) holds the run-wide singletons and opens
// `firstScene`; then "GameScene" (1), "DrawItScene" (2) and the sandbox scenes.
void RegisterScenes(SceneManager& scenes, const std::string& firstScene);
