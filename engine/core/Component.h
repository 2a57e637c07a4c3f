#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/HookList.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

class GameObject;
class Transform;
class Collider2D;
class Collision2D;
class Collider;

// Which hooks a component type overrides; the scene keeps one list per hook and calls a hook only
// on the components that override it.
enum ComponentHook : uint8_t {
    HookUpdate = 1 << 0,
    HookFixedUpdate = 1 << 1,
    HookLateUpdate = 1 << 2,
    HookStart = 1 << 3,
};

// A behaviour attached to a GameObject.
//
// Lifecycle, fixed for every component:
//   Awake      once, when the object is first active in the hierarchy. Within one batch (a scene
//              build or an Instantiate) every Awake runs, parents before children, before any
//              OnEnable of a later object... and always before any Start.
//   OnEnable   after Awake, and whenever the component becomes enabled and active again.
//   Start      once, at the beginning of the first frame after the component woke, before its
//              first FixedUpdate or Update.
//   FixedUpdate / physics callbacks   once per fixed step (0.02 s of game time).
//   Update     once per frame; LateUpdate after every Update, routine and tween of the frame.
//   OnDisable  when the component or its object stops being active.
//   OnDestroy  when the object is destroyed: children before parents. Only for woken components.
//
// Override hooks in a public section: the scene finds the overrides at AddComponent time.
// Objects created during an Update join the lists on the next frame. Destroy only queues; the
// queue is flushed at the end of the frame, and also right after a scene load's wake-ups, so an
// object destroyed at wake-up (a duplicate singleton) never starts. What OnDestroy creates while
// its scene unloads goes with that scene.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    bool CompareTag(const char* tag) const;

    // A component with nothing to do can leave the Update list and rejoin when something happens
    // to it; Update-free frames cost it nothing.
    void SetUpdateEnabled(bool enabled);
    bool updateEnabled() const { return _updateWanted; }

    // Runs `routine` as a coroutine of this component: it stops when the object is destroyed or
    // deactivated. The routine has already run up to its first wait.
    RoutineHandle StartCoroutine(Task<void> routine);
    void StopAllCoroutines() { ++_routineEpoch; }
    uint32_t routineEpoch() const { return _routineEpoch; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    template <class T> static constexpr uint8_t HooksOf();

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
    friend struct HookIndex;
    friend class Engine;

    // First activation: Awake, then OnEnable and the hook lists.
    static void Wake(Component& component);

    bool Listening() const { return _awoken && _enabled && !_destroyedHooks; }
    void RefreshHooks();
    void SetHookRegistered(uint8_t hook, bool registered);

    // The flags first: they fill the padding at the end of Object.
    uint8_t _hooks = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledHookCalled = false;
    bool _updateWanted = true;
    bool _destroyedHooks = false;
    GameObject* _gameObject = nullptr;
    uint32_t _routineEpoch = 0;
    int32_t _hookIndex[HookSlotCount] = {-1, -1, -1, -1};  // by HookSlot
};

template <class T>
constexpr uint8_t Component::HooksOf() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) hooks |= HookStart;
    return hooks;
}
