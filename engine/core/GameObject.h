#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Scene;

// A named thing in a scene: a transform, components, a tag and a layer. Created through
// `GameObject::Create` (or a template); owned by its scene.
class GameObject final : public Object {
public:
    // Creates an object in the scene being built, else in the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const;
    void SetTag(const std::string& tag);
    bool CompareTag(const char* tag) const { return this->tag() == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Wakes the component at once when the object is active (unless a batch is being built).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Fires OnApplicationPause / OnApplicationQuit and the like on every component.
    template <class F> void ForEachComponent(F&& f) const {
        for (auto& component : _components) f(*component);
    }

    uint32_t activationEpoch() const { return _activationEpoch; }

protected:
    void DestroyNow() override;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Component;

    GameObject(std::string name, Scene* scene);
    Component* AttachComponent(std::unique_ptr<Component> component, uint8_t hooks);
    void RefreshActiveInHierarchy();
    void DestroyComponent(Component* component);
    void MoveToScene(Scene* scene);

    // The small fields first: they fill the padding at the end of Object.
    uint16_t _tag = 0;
    uint8_t _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    std::string _name;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;
    int32_t _sceneIndex = -1;
    uint32_t _activationEpoch = 0;  // bumped on deactivation: routines of the object end
};

// Builds a fresh object tree and returns its `T`: what the editor calls a prefab.
// Copies share one builder: a picture hands its drop template to every pixel.
template <class T>
class Template {
public:
    Template() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Template>)
    Template(F&& build) : _build(std::make_shared<const std::function<T*()>>(std::forward<F>(build))) {}
    explicit operator bool() const { return _build && *_build; }
    T* Build() const { return (*_build)(); }

private:
    std::shared_ptr<const std::function<T*()>> _build;
};

// Components and objects created inside this scope wake together when the outermost scope ends,
// so that a template's fields are set before any Awake.
class WakeBatch {
public:
    WakeBatch();
    ~WakeBatch();
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;
};

template <class T>
T* Instantiate(const Template<T>& original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    WakeBatch batch;
    T* made = original.Build();
    if (made && parent) made->transform().SetParent(parent, false);
    return made;
}

template <class T>
T* Instantiate(const Template<T>& original, glm::vec3 position, glm::quat rotation,
               Transform* parent = nullptr) {
    if (!original) return nullptr;
    WakeBatch batch;
    T* made = original.Build();
    if (!made) return nullptr;
    if (parent) made->transform().SetParent(parent, false);
    made->transform().SetPositionAndRotation(position, rotation);
    return made;
}

void DontDestroyOnLoad(Object* object);

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(AttachComponent(std::move(component), Component::HooksOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return const_cast<Transform*>(&_transform);
    } else if constexpr (std::is_final_v<T>) {
        // Nothing derives from T: comparing types is enough, and far cheaper than a cast.
        for (auto& component : _components)
            if (component->IsAlive() && typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
        return nullptr;
    } else {
        for (auto& component : _components)
            if (component->IsAlive())
                if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& component : _components)
        if (component->IsAlive())
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (Transform* child : _transform.children())
        if (auto* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (Transform* child : _transform.children())
        for (T* each : child->gameObject().GetComponentsInChildren<T>(includeInactive)) found.push_back(each);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent())
        if (auto* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }
