/*
 * Works out where a virtual camera stands, looks and how wide it sees, and keeps it registered
 * while enabled. UpdateState runs the steps in a fixed order: follow, look at, lens framing,
 * confining, each building on the results before it. The transform carries the position from one
 * update to the next, and _state carries the rotation that the dead zone is measured in. A target
 * with a non-empty TargetGroup is followed and aimed at by its centre.
 */
#include "engine/rig/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/VirtualCameraRegistry.h"

namespace {

// An empty group counts as no group, so the target's own position and the plain lens are used
// instead.
const TargetGroup* GroupOf(const Transform* target) {
    const TargetGroup* group = target ? target->gameObject().GetComponent<TargetGroup>() : nullptr;
    return group && !group->IsEmpty() ? group : nullptr;
}

glm::vec3 AimPoint(const Transform& target) {
    const TargetGroup* group = GroupOf(&target);
    return group ? group->Center() : target.position();
}

}  // namespace

void VirtualCamera::SetGroupFraming(bool adjustLens, float padding) {
    _adjustLens = adjustLens;
    _padding = std::max(0.0f, padding);
}

void VirtualCamera::SetLensLimits(float minOrthographicSize, float maxOrthographicSize, float minFieldOfView,
                                  float maxFieldOfView) {
    _minOrthographicSize = std::max(0.01f, minOrthographicSize);
    // Raising the maximum to at least the minimum keeps the later std::clamp calls valid, as they
    // need ordered limits.
    _maxOrthographicSize = std::max(_minOrthographicSize, maxOrthographicSize);
    _minFieldOfView = std::clamp(minFieldOfView, 1.0f, 179.0f);
    _maxFieldOfView = std::clamp(maxFieldOfView, _minFieldOfView, 179.0f);
}

// Dereferences _follow, so callers must check it first.
glm::vec3 VirtualCamera::FollowPoint() const { return AimPoint(*_follow) + _followOffset; }

// Reads the position and rotation from _state, so UpdateState must store them first, and aspect
// must be above 0. With aspect 2, a member 6 to the right with radius 1 needs (6 + 1) / 2 = 3.5,
// and one 2 up with radius 1 needs 3; the result is 3.5 before padding and limits.
float VirtualCamera::FramedOrthographicSize(float aspect) const {
    const TargetGroup* group = GroupOf(_follow.get());
    if (!group) return _lens.orthographicSize;
    // The half-height that shows every member's sphere, measured on the camera's own axes.
    const glm::quat r = _state.rotation;
    const glm::vec3 right = r * glm::vec3(1, 0, 0), up = r * glm::vec3(0, 1, 0);
    float half = 0.0f;
    for (const TargetGroup::Member& m : group->WeightedMembers()) {
        const glm::vec3 d = m.position - _state.position;
        half = std::max({half, std::abs(glm::dot(d, up)) + m.radius, (std::abs(glm::dot(d, right)) + m.radius) / aspect});
    }
    return std::clamp(half * (1.0f + _padding), _minOrthographicSize, _maxOrthographicSize);
}

namespace {

// The half-angle, seen from the camera in the plane of `side` and `forward`, that holds a sphere
// whose centre is `lateral` to the side and `depth` ahead: the centre's angle plus the sphere's
// angular radius in that plane.
float HalfAngleHolding(float lateral, float depth, float radius) {
    const float distance = std::sqrt(lateral * lateral + depth * depth);
    if (distance <= radius) return glm::radians(89.0f);  // the camera is inside the sphere
    // The check above keeps the ratio below 1, within asin's domain. A centre behind the camera
    // gives an angle beyond 90 degrees, which the caller caps.
    return std::atan2(std::abs(lateral), depth) + std::asin(radius / distance);
}

}  // namespace

float VirtualCamera::FramedFieldOfView(float aspect) const {
    const TargetGroup* group = GroupOf(_follow.get());
    if (!group) return _lens.fieldOfView;
    const glm::quat r = _state.rotation;
    const glm::vec3 right = r * glm::vec3(1, 0, 0), up = r * glm::vec3(0, 1, 0), forward = r * glm::vec3(0, 0, 1);
    float slope = 0.0f;  // tangent of the half field of view that shows every member
    for (const TargetGroup::Member& m : group->WeightedMembers()) {
        const glm::vec3 d = m.position - _state.position;
        const float depth = glm::dot(d, forward);
        const float vertical = HalfAngleHolding(glm::dot(d, up), depth, m.radius);
        const float horizontal = HalfAngleHolding(glm::dot(d, right), depth, m.radius);
        // The cap at 89 degrees matters because the tangent turns negative past 90 and the member
        // would drop out of the maximum. Dividing by aspect turns a horizontal slope into a
        // vertical one: 45 degrees to the side at aspect 2 gives 0.5, a field of view of about 53
        // degrees.
        slope = std::max({slope, std::tan(std::min(vertical, glm::radians(89.0f))),
                          std::tan(std::min(horizontal, glm::radians(89.0f))) / aspect});
    }
    const float fov = glm::degrees(2.0f * std::atan(slope * (1.0f + _padding)));
    return std::clamp(fov, _minFieldOfView, _maxFieldOfView);
}

void VirtualCamera::SetConfiner(Rect bounds, Rect viewportArea) {
    _confinerBounds = bounds;
    _confinerArea = viewportArea;
    _confined = true;
}

// Returns the goal moved back by the part of the gap the zone absorbs. With a zone of 1, a gap of
// 3 to the right moves the camera by 2, and a gap of 0.5 leaves it still on that axis. The first
// update skips the zone, so the camera starts exactly on its goal.
glm::vec3 VirtualCamera::OutsideDeadZone(glm::vec3 goal, glm::vec3 current) const {
    if (!_placed || (_deadZone.x <= 0.0f && _deadZone.y <= 0.0f)) return goal;
    const glm::quat r = _state.rotation;
    const glm::vec3 right = r * glm::vec3(1, 0, 0), up = r * glm::vec3(0, 1, 0);
    const glm::vec3 gap = goal - current;
    // Only what lies beyond the zone moves the camera; depth is followed as it is.
    auto beyond = [](float d, float zone) { return d > zone ? d - zone : (d < -zone ? d + zone : 0.0f); };
    const float x = glm::dot(gap, right), y = glm::dot(gap, up);
    return goal - right * (x - beyond(x, _deadZone.x)) - up * (y - beyond(y, _deadZone.y));
}

glm::vec3 VirtualCamera::Confined(glm::vec3 position, float aspect) const {
    if (!_confined || !_state.lens.orthographic || aspect <= 0.0f) return position;
    const glm::vec2 half{_state.lens.orthographicSize * aspect, _state.lens.orthographicSize};
    const glm::vec2 areaMin = _confinerArea.min(), areaMax = _confinerArea.max();
    const glm::vec2 lo = _confinerBounds.max() + half * (glm::vec2(1.0f) - 2.0f * areaMax);
    const glm::vec2 hi = _confinerBounds.min() + half * (glm::vec2(1.0f) - 2.0f * areaMin);
    for (int axis = 0; axis < 2; ++axis)
        position[axis] = lo[axis] <= hi[axis] ? std::clamp(position[axis], lo[axis], hi[axis])
                                              : (lo[axis] + hi[axis]) * 0.5f;
    return position;
}

const CameraState& VirtualCamera::UpdateState(float deltaTime, float aspect) {
    Transform& t = transform();
    glm::vec3 position = t.position();
    if (_follow) {
        const glm::vec3 goal = OutsideDeadZone(FollowPoint(), position);
        // The share of the gap left after this step. Being exponential, it makes two steps of half
        // the time equal one full step for a still goal; a damping of 0.5 leaves about 37% after
        // 0.5 seconds. The first update, or zero damping, goes straight to the goal.
        const float keep = _placed && _damping > 0.0f ? std::exp(-deltaTime / _damping) : 0.0f;
        position = glm::mix(goal, position, keep);
        t.SetPosition(position);
    }
    if (_lookAt) {
        const glm::vec3 direction = AimPoint(*_lookAt) - position;
        // A target at the camera's own position gives no direction to look in, so the rotation
        // stays as it was.
        if (glm::length(direction) > 1e-5f) t.LookAt(position + direction);
    }
    _placed = true;
    _state.position = position;
    _state.rotation = t.rotation();
    // Starting from the configured lens each time stops the framing of one update from feeding
    // into the next.
    _state.lens = _lens;
    if (_adjustLens && aspect > 0.0f) {
        if (_lens.orthographic) _state.lens.orthographicSize = FramedOrthographicSize(aspect);
        else _state.lens.fieldOfView = FramedFieldOfView(aspect);
    }
    // Confining comes after framing because it needs the final orthographic size. The confined
    // position also goes back to the transform, so the next update's damping starts from there.
    if (_confined) {
        const glm::vec3 confined = Confined(position, aspect);
        if (confined != position) t.SetPosition(confined);
        _state.position = confined;
    }
    return _state;
}

void VirtualCamera::OnEnable() { _activationOrder = VirtualCameraRegistry::Get().Add(this); }

void VirtualCamera::OnDisable() {
    // Find may return null, and then there is no entry to remove.
    if (auto* registry = VirtualCameraRegistry::Find()) registry->Remove(this);
}
