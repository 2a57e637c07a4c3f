#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

// Calls `call(system)` with the `T` of every loaded scene that has one, making none: what the
// static query faces of a per-scene system walk. Nothing when no engine runs.
template <class T, class F>
void ForEachSceneSystem(F&& call) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    for (Scene* scene : engine->scenes().loadedScenes())
        if (T* system = scene->FindSystem<T>()) call(*system);
}
