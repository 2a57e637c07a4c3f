/*
 * Drives a component's lifecycle from its flags. Wake, SetEnabled and SetUpdateEnabled change a
 * flag and then call RefreshHooks, which alone decides whether OnEnable or OnDisable is due,
 * whether a Start is queued and which per-frame lists hold the component. Wake must come first, as
 * nothing listens before it has awoken.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

Component::~Component() {
    bool registered = false;
    // Each index is negative while the component is in no list, so one that never registered skips
    // the engine lookup.
    for (int32_t index : _hookIndex) registered |= index >= 0;
    if (registered) {
        if (Engine* engine = Engine::Current()) {
            for (HookSlot slot : {HookSlot::Update, HookSlot::FixedUpdate, HookSlot::LateUpdate, HookSlot::Start})
                engine->hookList(slot).Remove(*this);
        }
    }
}

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy() && IsAlive(); }

bool Component::CompareTag(const char* tag) const { return _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    RefreshHooks();
}

void Component::SetUpdateEnabled(bool enabled) {
    if (_updateWanted == enabled) return;
    _updateWanted = enabled;
    RefreshHooks();
}

RoutineHandle Component::StartCoroutine(Task<void> routine) {
    // The routine may already have finished here: an error it ended with is logged at once, and no
    // owner is attached.
    auto state = routine.state();
    if (!state) return {};
    state->routine = true;
    if (state->done && state->error) state->LogRoutineError(_gameObject->name());
    // The current epochs are handed over with the routine; StopAllCoroutines only raises
    // _routineEpoch, so routines adopted earlier hold an older number.
    if (!state->done) state->AdoptOwner(lifeline(), _gameObject->activationEpoch(), _routineEpoch);
    return RoutineHandle(std::move(state));
}

// Brings OnEnable/OnDisable and the hook lists in line with the component's current state.
void Component::RefreshHooks() {
    const bool shouldListen = _awoken && _enabled && !_destroyedHooks && _gameObject->activeInHierarchy();
    if (shouldListen && !_enabledHookCalled) {
        // Set before the call because OnEnable may disable the component, which re-enters this
        // method; the nested call then sees the flag and runs the matching OnDisable.
        _enabledHookCalled = true;
        OnEnable();
    } else if (!shouldListen && _enabledHookCalled) {
        _enabledHookCalled = false;
        OnDisable();
    }
    // The hooks above may have changed the state again: register by what holds now.
    const bool listening = _enabledHookCalled && _enabled && !_destroyedHooks && _gameObject->activeInHierarchy();
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Start is queued only while listening, so a component disabled before its first frame is
    // withdrawn, and queued again if it is re-enabled.
    if (listening && !_started) engine->QueueStart(this);
    else engine->CancelStart(this);
    // Per-frame hooks wait for _started, which keeps Update from running ahead of Start.
    const bool running = listening && _started;
    SetHookRegistered(HookUpdate, running && (_hooks & HookUpdate) && _updateWanted);
    SetHookRegistered(HookFixedUpdate, running && (_hooks & HookFixedUpdate));
    SetHookRegistered(HookLateUpdate, running && (_hooks & HookLateUpdate));
}

void Component::SetHookRegistered(uint8_t hook, bool registered) {
    const HookSlot slot = hook == HookUpdate ? HookSlot::Update : hook == HookFixedUpdate ? HookSlot::FixedUpdate : HookSlot::LateUpdate;
    if (registered == (_hookIndex[static_cast<size_t>(slot)] >= 0)) return;  // most calls change nothing
    // The engine is dereferenced unchecked; RefreshHooks returns early when there is none.
    HookList& list = Engine::Current()->hookList(slot);
    if (registered) list.Add(*this);
    else list.Remove(*this);
}

void Component::Wake(Component& component) {
    if (component._awoken || component._destroyedHooks) return;
    // Marked before Awake runs, so a nested Wake returns at once and Awake cannot run twice.
    component._awoken = true;
    component.Awake();
    component.RefreshHooks();
}

void Component::DestroyNow() { _gameObject->DestroyComponent(this); }
