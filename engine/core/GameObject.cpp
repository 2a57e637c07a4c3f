/*
 * Implements the life of scene objects: creation, attaching components, activation through the
 * hierarchy, moves between scenes and destruction. A scene owns its objects and an object owns its
 * components; destroying either runs the hooks first and then hands the memory to the engine's
 * graveyard. Components wake when attached to an active object or when their object first becomes
 * active, and an open wake batch postpones both cases.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

// Tags are interned: objects hold a small index, not a string.
std::vector<std::string>& TagNames() {
    // Index 0 must stay "Untagged", since new objects start with _tag at 0. Names are only
    // appended, so an index already held by an object keeps its meaning.
    static std::vector<std::string> names{"Untagged"};
    return names;
}

uint16_t InternTag(const std::string& tag) {
    auto& names = TagNames();
    auto it = std::find(names.begin(), names.end(), tag);
    if (it != names.end()) return static_cast<uint16_t>(it - names.begin());
    names.push_back(tag);
    return static_cast<uint16_t>(names.size() - 1);
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {
    _transform._gameObject = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : &SceneManager::Get().creationScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    // The scene takes ownership before the parent is set, so the object is already in its parent's
    // scene when it joins the tree.
    GameObject* made = scene->Adopt(std::move(object));
    if (parent) made->_transform.SetParent(parent, false);
    return made;
}

const std::string& GameObject::tag() const { return TagNames()[_tag]; }
void GameObject::SetTag(const std::string& tag) { _tag = InternTag(tag); }

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, uint8_t hooks) {
    Component* attached = component.get();
    attached->_gameObject = this;
    attached->_hooks = hooks;
    // With no Start hook there is nothing to wait for, so the component counts as started from the
    // outset.
    if (!(hooks & HookStart)) attached->_started = true;
    if (_components.capacity() == 0) _components.reserve(4);  // one allocation for most objects
    _components.push_back(std::move(component));
    // On an inactive object the component stays asleep until RefreshActiveInHierarchy wakes it.
    if (!_activeInHierarchy || !IsAlive()) return attached;
    Engine& engine = Engine::Get();
    if (engine.inWakeBatch()) engine.QueueWake(attached);
    else Component::Wake(*attached);
    return attached;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.parent();
    const bool now = _activeSelf && (!parent || parent->gameObject().activeInHierarchy());
    // The children depend on this result, so an unchanged one ends the descent: activating a
    // parent leaves a child whose own flag is off, and everything below it, untouched.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (!now) ++_activationEpoch;
    Engine& engine = Engine::Get();
    // Goes by index because a hook may add a component to this object and move the vector's
    // buffer.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        if (now && !component->_awoken) {
            if (engine.inWakeBatch()) engine.QueueWake(component);
            else Component::Wake(*component);
        } else {
            component->RefreshHooks();
        }
    }
    auto children = _transform.children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::DestroyComponent(Component* component) {
    if (!component->IsAlive()) return;
    component->_destroyedHooks = true;
    component->RefreshHooks();  // OnDisable, leaves the hook lists
    if (component->_awoken) component->OnDestroy();
    component->MarkDestroyed();
    // Searched for only after the hooks have run, since they may have changed the list; if the
    // component is gone from it, there is nothing left to hand over.
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const auto& owned) { return owned.get() == component; });
    if (it == _components.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    Engine::Get().Bury(std::move(owned));
}

void GameObject::DestroyNow() {
    if (!IsAlive()) return;
    MarkDestroyed();  // first: a hook that destroys this object again does nothing
    auto children = _transform.children();
    for (Transform* child : children) child->gameObject().DestroyNow();
    _transform.ForgetChildren();
    // Last added, first gone: components may depend on ones added before them.
    while (!_components.empty()) DestroyComponent(_components.back().get());
    // The transform is marked after the components are gone, so their OnDestroy can still use a
    // live one.
    _transform.MarkDestroyed();
    if (_transform.parent()) _transform.DetachFromParent();
    // Release passes ownership from the scene to the graveyard, which keeps this object allocated
    // while the calls that led here return.
    if (_scene) Engine::Get().Bury(_scene->Release(this));
}

void GameObject::MoveToScene(Scene* scene) {
    if (_scene == scene) return;
    // Ownership leaves the old scene before _scene changes. The children follow one by one, so a
    // whole subtree ends up in the same scene.
    scene->Adopt(_scene->Release(this));
    _scene = scene;
    for (Transform* child : _transform.children()) child->gameObject().MoveToScene(scene);
}

WakeBatch::WakeBatch() { Engine::Get().BeginWakeBatch(); }
WakeBatch::~WakeBatch() { Engine::Get().EndWakeBatch(); }

// Accepts an object or one of its components and ignores null, other kinds and destroyed objects.
// The whole tree moves, from the root down, because a child left under a parent in an unloading
// scene would be destroyed with it.
void DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject)
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->gameObject();
    if (!gameObject || !gameObject->IsAlive()) return;
    Transform* root = gameObject->transform().root();
    SceneManager::Get().MoveToPersistent(&root->gameObject());
}
