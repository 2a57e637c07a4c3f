#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rig/CameraState.h"

class Camera;
class VirtualCamera;

// Drives the camera it sits beside from the virtual cameras: each frame, after every Update,
// the enabled virtual camera of highest priority is live; when another one takes over, the
// camera eases in and out from where it was to the new one over `defaultBlend` seconds (0 cuts).
// The first live camera is cut to.
class CameraBrain final : public Component {
public:
    float defaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(float seconds) { _defaultBlend = seconds > 0.0f ? seconds : 0.0f; }
    // Blends in real time, so a paused game still moves its camera.
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    VirtualCamera* activeVirtualCamera() const { return _active.get(); }
    bool isBlending() const { return _blend < 1.0f; }
    // 0 when a blend starts, 1 once it is over.
    float blendProgress() const { return _blend; }
    const CameraState& output() const { return _output; }

    // Runs the brain now (what LateUpdate does every frame).
    void ManualUpdate(float deltaTime);
    void LateUpdate() override;

private:
    void SwitchTo(VirtualCamera* next);
    void Apply(Camera& camera);

    Ref<VirtualCamera> _active;
    Ref<VirtualCamera> _from;            // the outgoing camera while it still exists
    std::optional<CameraState> _frozen;  // where a blend starts when there is no live camera to leave
    CameraState _output;
    float _defaultBlend = 0.6f;
    float _blend = 1.0f;
    bool _ignoreTimeScale = false;
    bool _warnedNoCamera = false;
};
