/*
 * Turns an animator's state changes into priorities on the mapped virtual cameras. While the
 * component is enabled it holds one listener on the animator, and both that listener and Start end
 * in Select, which finds the camera by the hash of the state's name.
 */
#include "engine/rig/AnimatorCameraSelector.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/rig/VirtualCamera.h"

void AnimatorCameraSelector::SetAnimator(Animator* animator) {
    // The listener has to come off while _animator still points at the animator that holds it.
    Unsubscribe();
    _animator = animator;
    if (isActiveAndEnabled()) Subscribe();
}

void AnimatorCameraSelector::Map(std::string_view stateName, VirtualCamera* camera) {
    if (!camera) {
        Debug::LogWarning("AnimatorCameraSelector: no virtual camera for the state \"" + std::string(stateName) + "\"; ignored");
        return;
    }
    _cameras[Animator::StringToHash(stateName)] = camera;
}

void AnimatorCameraSelector::SetPriorities(int live, int idle) {
    _livePriority = live;
    _idlePriority = idle;
}

void AnimatorCameraSelector::OnEnable() { Subscribe(); }
void AnimatorCameraSelector::OnDisable() { Unsubscribe(); }

// The animator has entered its first state by now; show that state's camera from the start.
void AnimatorCameraSelector::Start() {
    if (Animator* animator = _animator.get()) Select(animator->GetCurrentStateInfo().shortNameHash);
}

void AnimatorCameraSelector::Subscribe() {
    Animator* animator = _animator.get();
    // A listener id of 0 means not subscribed, so a repeated call cannot register twice and lose
    // the first id.
    if (!animator || _listener) return;
    _listener = animator->stateChanged.Add([this](const AnimatorStateInfo& info) { Select(info.shortNameHash); });
}

void AnimatorCameraSelector::Unsubscribe() {
    if (Animator* animator = _animator.get(); animator && _listener) animator->stateChanged.Remove(_listener);
    _listener = 0;
}

void AnimatorCameraSelector::Select(int stateHash) {
    auto it = _cameras.find(stateHash);
    // An unmapped state returns before any priority is touched, so the last selected camera stays
    // raised.
    if (it == _cameras.end() || !it->second) return;
    _selected = it->second;
    for (auto& [hash, camera] : _cameras)
        if (VirtualCamera* each = camera.get()) each->SetPriority(each == _selected.get() ? _livePriority : _idlePriority);
}
