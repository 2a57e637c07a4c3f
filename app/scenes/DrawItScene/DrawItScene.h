#pragma once

class Scene;

// The picture-building mode.
void BuildDrawItScene(Scene& scene);
