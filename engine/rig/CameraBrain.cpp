/*
 * Picks the registry's highest virtual camera on each update, turns its state into one output
 * state and writes that to the transform and the Camera. A change of live camera goes through
 * SwitchTo, which restarts _blend at 0 or leaves it at 1 for a cut.
 */
#include "engine/rig/CameraBrain.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/rig/VirtualCameraRegistry.h"

namespace {

// Frame times summed in floats fall a hair short of the blend time; a blend that close is over.
constexpr float kBlendDoneBelow = 1e-4f;

// Flat at both ends, so the camera starts and stops gently: 0.25 gives 0.156, 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

// With a duration of 0.6, a frame of 0.15 seconds adds 0.25. A zero duration ends the blend at
// once instead of dividing by it.
float Advance(float blend, float deltaTime, float duration) {
    if (duration <= 0.0f) return 1.0f;
    const float next = blend + deltaTime / duration;
    return next >= 1.0f - kBlendDoneBelow ? 1.0f : next;
}

}  // namespace

void CameraBrain::LateUpdate() { ManualUpdate(_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraBrain::ManualUpdate(float deltaTime) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        if (!_warnedNoCamera) Debug::LogWarning("CameraBrain on '" + gameObject().name() + "' has no Camera beside it; it does nothing");
        _warnedNoCamera = true;
        return;
    }
    const auto* registry = VirtualCameraRegistry::Find();
    VirtualCamera* live = registry ? registry->Highest() : nullptr;
    if (!live) return;
    if (live != _active.get()) SwitchTo(live);
    const float aspect = camera->aspect();
    const CameraState& target = live->UpdateState(deltaTime, aspect);
    if (_blend < 1.0f) {
        _blend = Advance(_blend, deltaTime, _defaultBlend);
        VirtualCamera* from = _from.get();
        // The outgoing camera is updated too, so the blend leaves from a moving view. Once it is
        // disabled or destroyed, the state frozen at the switch takes its place.
        const CameraState start = from && from->isActiveAndEnabled() ? from->UpdateState(deltaTime, aspect)
                                                                      : _frozen.value_or(target);
        _output = CameraState::Lerp(start, target, EaseInOut(_blend));
    } else {
        _output = target;
    }
    Apply(*camera);
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
    const bool first = !_active && !_frozen;
    if (first || _defaultBlend <= 0.0f) {
        _blend = 1.0f;
    } else {
        // Mid-blend the blend so far is where the new one starts from, frozen.
        VirtualCamera* previous = _active.get();
        _from = _blend >= 1.0f && previous && previous->isActiveAndEnabled() ? previous : nullptr;
        // _output still holds the previous update's result here, because ManualUpdate calls
        // SwitchTo before computing a new one.
        _frozen = _output;
        _blend = 0.0f;
    }
    _active = next;
}

void CameraBrain::Apply(Camera& camera) {
    transform().SetPositionAndRotation(_output.position, _output.rotation);
    camera.orthographic = _output.lens.orthographic;
    camera.orthographicSize = _output.lens.orthographicSize;
    camera.fieldOfView = _output.lens.fieldOfView;
    camera.nearClipPlane = _output.lens.nearClipPlane;
    camera.farClipPlane = _output.lens.farClipPlane;
}
