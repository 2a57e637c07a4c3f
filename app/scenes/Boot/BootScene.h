/*
 * Declares the builder that fills the boot scene and takes the name of the scene to open next.
 */
#pragma once

#include <string>

class Scene;

void BuildBootScene(Scene& scene, const std::string& firstScene);
