/*
 * Init creates a persistent object with this component, which listens for scene loads while
 * enabled and removes surplus event systems after them.
 */
#include "game/device/SingleEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"

SingleEventSystem* SingleEventSystem::Init() {
    // Repeated calls return the existing instance, so no second listener object is made.
    if (_instance) return _instance.get();
    GameObject* object = GameObject::Create("SingleEventSystem");
    DontDestroyOnLoad(object);
    _instance = object->AddComponent<SingleEventSystem>();
    return _instance.get();
}

void SingleEventSystem::OnEnable() {
    _sceneLoadedListener = SceneManager::Get().sceneLoaded.Add([this](Scene&) { OnSceneLoaded(); });
}

void SingleEventSystem::OnDisable() {
    if (Engine* engine = Engine::Current()) engine->scenes().sceneLoaded.Remove(_sceneLoadedListener);
    _sceneLoadedListener = 0;
}

void SingleEventSystem::OnSceneLoaded() {
    const std::vector<EventSystem*> eventSystems = FindObjectsOfType<EventSystem>();
    // A lone event system stays, even if it belongs to the loaded scene.
    if (eventSystems.size() < 2) return;
    // The scene's name tells persistent objects from the others.
    for (EventSystem* eventSystem : eventSystems)
        if (eventSystem->gameObject().scene()->name() != "DontDestroyOnLoad") Object::Destroy(&eventSystem->gameObject());
}
