#pragma once

class Scene;

// The melting mode: one attempt at one level, rebuilt at every reload.
void BuildGameScene(Scene& scene);
