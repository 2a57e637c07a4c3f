/*
 * Stores a placement local to the parent and derives world values by going up the parents on each
 * call. World setters first convert into the parent's space, so the local fields are the only
 * state to keep right. A setter that writes them ends in MarkChanged, which renews the stamps and
 * tells the watchers of the whole subtree; code that writes several fields directly calls it once
 * at the end. Child lists can hold empty slots, so they are read through children() or with a null
 * check.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

// Rotations apply z, then x, then y, as the game's authored angles assume.
glm::quat FromEulerDegrees(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Brings an angle into 0 up to, but not including, 360: 370 gives 10 and -90 gives 270. Values
// within 0.0005 of a full turn become 0, so a rounding error such as -0.0001 does not read as
// 359.9999.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    return wrapped;
}

// Takes the rotation apart in the order FromEulerDegrees builds it. The angles describe the same
// rotation but need not be the ones that were set, as x comes back within 90 degrees of 0: (100,
// 0, 0) reads as (80, 180, 180).
glm::vec3 ToEulerDegrees(glm::quat q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace

void Transform::SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Kept at unit length, since the matrix conversion assumes it and repeated products drift away
    // from it.
    _localRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    MarkChanged();
}

glm::vec3 Transform::localEulerAngles() const { return ToEulerDegrees(_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }

glm::vec3 Transform::position() const {
    // The parent's scale and rotation count too: local (1, 0, 0) under an unrotated parent at (10,
    // 0, 0) with scale 2 lies at (12, 0, 0).
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

glm::quat Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

glm::vec3 Transform::eulerAngles() const { return ToEulerDegrees(rotation()); }

// Multiplied axis by axis without regard to rotation, so the skew that a rotated child gets from
// an unevenly scaled parent does not show here.
glm::vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

glm::vec3 Transform::LocalPositionFor(glm::vec3 position) const {
    return _parent ? _parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::LocalRotationFor(glm::quat rotation) const {
    // Undoes rotation(): the parent's rotation times this result gives the wanted world rotation
    // again.
    return _parent ? glm::inverse(_parent->rotation()) * rotation : rotation;
}

void Transform::SetPosition(glm::vec3 position) { SetLocalPosition(LocalPositionFor(position)); }

void Transform::SetRotation(glm::quat rotation) { SetLocalRotation(LocalRotationFor(rotation)); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEulerDegrees(degrees)); }

// One move, told once: a watcher never sees the new position with the old rotation.
void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    _localPosition = LocalPositionFor(position);
    _localRotation = glm::normalize(LocalRotationFor(rotation));
    MarkChanged();
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

void Transform::SetUp(glm::vec3 up) {
    if (glm::length(up) < 1e-6f) return;
    // Takes the shortest turn from +y, so any earlier spin about the up axis is not kept.
    SetRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(up)));
}

void Transform::Translate(glm::vec3 delta, Space space) {
    // A Self step is turned by the rotation but not scaled: a delta of length 1 moves 1 world unit
    // at any scale.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    const glm::quat delta = FromEulerDegrees(eulerDegrees);
    // The side of the product chooses the axes: on the right the turn is about the transform's own
    // axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(_localRotation * delta);
    else SetRotation(delta * rotation());
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    const glm::quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point and the orientation alike: 90 degrees about +y through the
    // origin takes (1, 0, 0) to (0, 0, -1).
    SetPositionAndRotation(point + delta * (position() - point), delta * rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 direction = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    // The left-handed form points +z at the target, which agrees with forward().
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Read from the right: scale, then rotate, then move.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse a transform as its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Transform::SetParent: '" + gameObject().name() + "' cannot become a child of its own descendant");
        return;
    }
    // Read before detaching, because these values depend on `_parent`.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->AddChild(*this);
    if (worldPositionStays) {  // told once, below
        _localPosition = LocalPositionFor(worldPosition);
        _localRotation = glm::normalize(LocalRotationFor(worldRotation));
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Divides by the size of the parent's scale and puts the sign back: world 6 under parent
        // -2 gives 6 / 2 * -1 = -3. A parent axis of 0 gives 0, not infinity.
        _localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-8f)) * glm::sign(parentScale);
    }
    if (parent && parent->gameObject().scene() != gameObject().scene())
        gameObject().MoveToScene(parent->gameObject().scene());
    // Whether the object is active in the hierarchy depends on its parents, so it is worked out
    // again under the new one.
    gameObject().RefreshActiveInHierarchy();
    MarkChanged();
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    if (!_parent->gameObject().IsAlive()) {  // the dying parent forgets all its children at once
        _parent = nullptr;
        return;
    }
    _parent->_children->Remove(*this);
    _parent = nullptr;
}

// Fills only the parent's list, made with the first child; the caller sets the child's `_parent`.
void Transform::AddChild(Transform& child) {
    if (!_children) _children = std::make_unique<ChildList>();
    _children->Add(child);
}

void Transform::CloseHoles() const {
    if (_children) _children->Compact();
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    // Until holes are closed, the slot number counts them too: after the second of three children
    // leaves, the third still has slot 2, not 1.
    _parent->CloseHoles();
    return _childSlot;
}

void Transform::SetSiblingIndex(int index) {
    if (_parent) _parent->_children->Move(*this, static_cast<size_t>(std::max(index, 0)));
}

// An index far beyond real lists; Move is relied on to take it as the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Looks at direct children only and returns the first match in sibling order, or null.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children())
        if (child->gameObject().name() == childName) return child;
    return nullptr;
}

// Returns the live list without holes, not a copy: a caller that adds, removes or reorders
// children while looping must copy it first. Leaves share one empty vector.
const std::vector<Transform*>& Transform::children() const {
    static const std::vector<Transform*> none;
    CloseHoles();
    return _children ? _children->slots() : none;
}

void Transform::AddWatcher(TransformWatcher* watcher) {
    if (_watcher == watcher) return;
    // Both places are searched before adding, since `_watcher` can be empty while the vector still
    // holds this one. A watcher is thus registered, and told, once.
    if (_moreWatchers && std::find(_moreWatchers->begin(), _moreWatchers->end(), watcher) != _moreWatchers->end()) return;
    if (!_watcher) {
        _watcher = watcher;
        return;
    }
    if (!_moreWatchers) _moreWatchers = std::make_unique<std::vector<TransformWatcher*>>();
    _moreWatchers->push_back(watcher);
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    if (_watcher == watcher) _watcher = nullptr;
    else if (_moreWatchers) std::erase(*_moreWatchers, watcher);
}

void Transform::ForgetChildren() {
    if (!_children) return;
    for (Transform* child : _children->slots())
        if (child && child->_parent == this) {
            // The child becomes a root with its local values unchanged, so they now read as world
            // values. Its stamp is renewed for readers that compare, but watchers are not called.
            child->_parent = nullptr;
            child->_childSlot = -1;
            child->_changeStamp = ChangeStamp::Next();
        }
    _children.reset();
}

// Goes parent first, then down through the children. Flag and stamp are set before the watchers
// are called, so a callback already sees the new state.
void Transform::MarkChanged() {
    hasChanged = true;
    _changeStamp = ChangeStamp::Next();
    if (_watcher) _watcher->OnTransformChanged(*this);
    if (_moreWatchers)
        for (size_t i = 0; i < _moreWatchers->size(); ++i) (*_moreWatchers)[i]->OnTransformChanged(*this);
    if (_children)
        for (Transform* child : _children->slots())
            if (child) child->MarkChanged();
}
