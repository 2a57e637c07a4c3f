/*
 * Keeps at most one active scene beside a persistent one and swaps the active one on request. A
 * request just stores an index; ProcessPendingLoad later unloads the old scene, builds the new
 * one, flushes destroyed objects and then tells the listeners. During a build or an unload,
 * _building and _unloading decide where new objects go.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Report.h"

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() { UnloadAll(); }

int SceneManager::Register(std::string name, Builder build) {
    _registered.push_back({std::move(name), std::move(build)});
    return static_cast<int>(_registered.size()) - 1;
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    // The first match wins, so a name registered twice resolves to its earlier index.
    for (size_t i = 0; i < _registered.size(); ++i)
        if (_registered[i].name == name) return static_cast<int>(i);
    return -1;
}

SceneManager& SceneManager::Get() { return Engine::Get().scenes(); }

void SceneManager::LoadScene(const std::string& name) {
    SceneManager& manager = Get();
    const int index = manager.BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not registered");
        return;
    }
    manager.RequestLoad(index);
}

void SceneManager::LoadScene(int buildIndex) { Get().RequestLoad(buildIndex); }

Scene& SceneManager::GetActiveScene() {
    SceneManager& manager = Get();
    return manager._active ? *manager._active : *manager._persistent;
}

void SceneManager::RequestLoad(int buildIndex) {
    // A bad index is refused before _pending is touched, so an earlier valid request stands.
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: it is not registered");
        return;
    }
    // A second request before the load overwrites the first: asking for 1 and then 2 loads just 2.
    _pending = buildIndex;
}

void SceneManager::ProcessPendingLoad() {
    if (!_pending) return;
    const int index = *_pending;
    // Cleared before loading, so a LoadScene call made while the new scene builds stays pending
    // instead of being wiped afterwards.
    _pending.reset();
    LoadNow(index);
}

void SceneManager::LoadNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: it is not registered");
        return;
    }
    UnloadActive();
    const Entry& entry = _registered[buildIndex];
    _active = std::make_unique<Scene>(entry.name, buildIndex);
    Report::Write("scene", {{"name", entry.name}, {"index", buildIndex}});
    {
        WakeBatch batch;  // every object of the scene exists before the first Awake
        _building = _active.get();
        entry.build(*_active);
        // Cleared before the batch goes out of scope; from then on creationScene falls back to
        // _active, which is the same scene.
        _building = nullptr;
    }
    Engine::Get().FlushDestroyed();  // duplicates destroyed at wake-up go before the first frame
    sceneLoaded.Invoke(*_active);
}

// The old scene's objects are destroyed and their hooks run. What those hooks create belongs to
// the old scene and goes with it, rather than outliving every later load.
void SceneManager::UnloadActive() {
    // Moving the scene out first leaves _active null during teardown, so GetActiveScene returns
    // the persistent scene while creationScene still returns the old one.
    std::unique_ptr<Scene> old = std::move(_active);
    if (!old) return;
    _unloading = old.get();
    old.reset();
    _unloading = nullptr;
}

Scene& SceneManager::creationScene() {
    if (_building) return *_building;
    if (_unloading) return *_unloading;
    return _active ? *_active : *_persistent;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> scenes;
    if (_active) scenes.push_back(_active.get());
    // The persistent scene comes last, so FindObjectOfType prefers a match in the active scene.
    scenes.push_back(_persistent.get());
    return scenes;
}

void SceneManager::MoveToPersistent(GameObject* object) { object->MoveToScene(_persistent.get()); }

void SceneManager::UnloadAll() {
    UnloadActive();
    // The persistent scene is emptied but not freed, so creationScene and GetActiveScene still
    // have a scene to return.
    if (_persistent) _persistent->DestroyAllObjects();
}
