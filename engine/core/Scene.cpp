/*
 * Owns the objects in a vector where each one remembers its index, so releasing one takes constant
 * time but does not keep the order. Systems step in ascending order, and those made during a step
 * wait in a side list until the walk ends.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    // Runs in the destructor body, while the systems and other members still exist for the destroy
    // hooks.
    DestroyAllObjects();
    if (Engine* engine = Engine::Current()) engine->FlushGraveyard();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& object : _objects)
        if (object->IsAlive() && !object->transform().parent()) roots.push_back(object.get());
    return roots;
}

void Scene::FixedStepSystems(float dt) {
    _stepping = true;
    for (SceneSystem* system : _systemOrder) system->FixedStep(dt);
    _stepping = false;
    // _stepping is already false, so JoinSystem now inserts these instead of queueing them again.
    for (SceneSystem* system : std::exchange(_joiningSystems, {})) JoinSystem(system);
}

void Scene::JoinSystem(SceneSystem* system) {
    if (_stepping) {
        _joiningSystems.push_back(system);
        return;
    }
    _systemOrder.push_back(system);
    // A stable sort keeps systems of equal order in the order they joined.
    std::stable_sort(_systemOrder.begin(), _systemOrder.end(),
                     [](SceneSystem* a, SceneSystem* b) { return a->order() < b->order(); });
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    object->_sceneIndex = static_cast<int32_t>(_objects.size());
    _objects.push_back(std::move(object));
    return _objects.back().get();
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    const int32_t index = object->_sceneIndex;
    // The slot must hold this very object, since its index may belong to another scene's list.
    if (index < 0 || index >= static_cast<int32_t>(_objects.size()) || _objects[index].get() != object)
        return nullptr;
    std::unique_ptr<GameObject> released = std::move(_objects[index]);
    // Releasing index 1 of 4 moves the object at 3 into slot 1. For the last object the slot is
    // already empty, and writing its index would dereference null.
    if (index != static_cast<int32_t>(_objects.size()) - 1) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_sceneIndex = index;
    }
    _objects.pop_back();
    released->_sceneIndex = -1;
    return released;
}

void Scene::DestroyAllObjects() {
    _loaded = false;
    // Destroy hooks may create objects, so the roots are gathered again each round; with no live
    // root left, the break prevents an endless loop.
    while (!_objects.empty()) {
        auto roots = GetRootGameObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots) Object::DestroyImmediate(root);
    }
}
