#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

// Scenes are registered by name with a build function (which creates the scene's objects) and
// get build indices in registration order. Loads happen at the end of the frame that asked; the
// objects marked DontDestroyOnLoad live in a scene of their own and survive.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    int Register(std::string name, Builder build);
    int sceneCountInBuildSettings() const { return static_cast<int>(_registered.size()); }
    int BuildIndexOf(const std::string& name) const;  // -1 when unknown

    // Static face, as the game calls it.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static SceneManager& Get();

    void RequestLoad(int buildIndex);
    // Performs a requested load; the engine calls it at the end of the frame.
    void ProcessPendingLoad();
    void LoadNow(int buildIndex);
    bool hasPendingLoad() const { return _pending.has_value(); }

    Scene* activeScene() const { return _active.get(); }
    Scene& dontDestroyOnLoadScene() { return *_persistent; }
    // Where GameObject::Create puts new objects.
    Scene& creationScene();
    std::vector<Scene*> loadedScenes() const;
    void MoveToPersistent(GameObject* object);

    void UnloadAll();

    Event<Scene&> sceneLoaded;

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    void UnloadActive();

    std::vector<Entry> _registered;
    std::unique_ptr<Scene> _active;
    Scene* _unloading = nullptr;
    std::unique_ptr<Scene> _persistent;
    Scene* _building = nullptr;
    std::optional<int> _pending;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : SceneManager::Get().loadedScenes())
        if (T* found = scene->FindObjectOfType<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : SceneManager::Get().loadedScenes())
        for (T* each : scene->FindObjectsOfType<T>(includeInactive)) found.push_back(each);
    return found;
}
