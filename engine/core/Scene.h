#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

// A per-scene service owned by the scene (the 2D physics world, say). The engine calls it at
// the fixed step, after the fixed updates of the step.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual int order() const { return 0; }
};

// The objects of one loaded scene. A scene owns its objects; unloading destroys them.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }

    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    size_t objectCount() const { return _objects.size(); }

    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Made on first use, destroyed with the scene. One made during the fixed step steps from the
    // next step on: the step never walks a list that grows under it.
    template <class T> T& System();
    template <class T> T* FindSystem() const;
    void FixedStepSystems(float dt);

private:
    friend class GameObject;
    friend class SceneManager;

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void DestroyAllObjects();
    void JoinSystem(SceneSystem* system);

    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> _systems;
    std::vector<SceneSystem*> _systemOrder;
    std::vector<SceneSystem*> _joiningSystems;  // made during the step being walked
    bool _stepping = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto& object : _objects)
        if (object->IsAlive() && (includeInactive || object->activeInHierarchy()))
            if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (auto& object : _objects)
        if (object->IsAlive() && (includeInactive || object->activeInHierarchy()))
            for (T* each : object->GetComponents<T>()) found.push_back(each);
    return found;
}

template <class T>
T& Scene::System() {
    auto& slot = _systems[std::type_index(typeid(T))];
    if (!slot) {
        slot = std::make_unique<T>(*this);
        JoinSystem(slot.get());
    }
    return static_cast<T&>(*slot);
}

template <class T>
T* Scene::FindSystem() const {
    auto it = _systems.find(std::type_index(typeid(T)));
    return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
}
