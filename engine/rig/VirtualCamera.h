#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"
#include "engine/rig/CameraState.h"

// A camera position the main camera can take: the brain on the main camera shows the enabled
// virtual camera of highest priority (ties: the one enabled last) and blends between them.
//
// With a `follow` target the camera sits at the target plus `followOffset` (a follow-offset
// body); a follow target that carries a TargetGroup is followed at the group's centre, and the
// lens is widened or narrowed so the group's extent fits with `framingPadding` to spare. With a
// `lookAt` target it turns to face it (a group: its centre); otherwise it keeps its rotation.
class VirtualCamera final : public Component {
public:
    int priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Transform* follow() const { return _follow.get(); }
    void SetFollow(Transform* target) { _follow = target; }
    Transform* lookAt() const { return _lookAt.get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }
    bool hasFollowOffsetBody() const { return static_cast<bool>(_follow); }
    glm::vec3 followOffset() const { return _followOffset; }
    void SetFollowOffset(glm::vec3 offset) { _followOffset = offset; }
    // Seconds for the position to close most of the gap to its goal; 0 follows at once.
    float damping() const { return _damping; }
    void SetDamping(float seconds) { _damping = seconds > 0.0f ? seconds : 0.0f; }

    const LensSettings& lens() const { return _lens; }
    void SetLens(const LensSettings& lens) { _lens = lens; }
    // Group framing: the share of the extent kept free around it, and the limits of the lens.
    void SetGroupFraming(bool adjustLens, float padding = 0.1f);
    void SetLensLimits(float minOrthographicSize, float maxOrthographicSize, float minFieldOfView = 5.0f,
                       float maxFieldOfView = 120.0f);
    bool adjustsLensToGroup() const { return _adjustLens; }

    // Dead zone: the followed point may move this far (world units, either way on the camera's
    // X and Y) from the camera's centre before the camera follows it.
    void SetDeadZone(glm::vec2 halfSize) { _deadZone = glm::max(halfSize, glm::vec2(0.0f)); }
    // Confiner (orthographic lenses): the camera moves only so far that the world rectangle
    // `bounds` stays inside the part `viewportArea` (viewport fractions) of its view; a rectangle
    // too big for that part is centred on it.
    void SetConfiner(Rect bounds, Rect viewportArea);

    // Works out this frame's state for a screen of `aspect` (width / height) and moves the
    // camera object there.
    const CameraState& UpdateState(float deltaTime, float aspect);
    const CameraState& state() const { return _state; }
    uint64_t activationOrder() const { return _activationOrder; }

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 FollowPoint() const;
    float FramedOrthographicSize(float aspect) const;
    float FramedFieldOfView(float aspect) const;
    glm::vec3 OutsideDeadZone(glm::vec3 goal, glm::vec3 current) const;
    glm::vec3 Confined(glm::vec3 position, float aspect) const;

    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    CameraState _state;
    LensSettings _lens;
    glm::vec3 _followOffset{0.0f, 0.0f, -10.0f};
    uint64_t _activationOrder = 0;
    float _damping = 0.0f;
    float _padding = 0.1f;
    float _minOrthographicSize = 1.0f;
    float _maxOrthographicSize = 100.0f;
    float _minFieldOfView = 5.0f;
    float _maxFieldOfView = 120.0f;
    int _priority = 10;
    bool _adjustLens = true;
    glm::vec2 _deadZone{0.0f};
    Rect _confinerBounds;
    Rect _confinerArea;
    bool _confined = false;
    bool _placed = false;  // the first update snaps to the goal
};
