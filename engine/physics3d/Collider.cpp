/*
 * Links a collider to its scene's world while enabled and marks it dirty when its transform or
 * settings change. The world caches shape and body at its next sync. Until then the getters here
 * work them out afresh, so callers do not see stale values.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/Physics3DWorld.h"
#include "engine/physics3d/Rigidbody.h"

Collider::~Collider() {
    if (_world) _world->Unregister(*this);
}

void Collider::OnEnable() {
    Physics3DWorld& world = Physics3DWorld::Of(gameObject());
    world.Register(*this);
    transform().AddWatcher(this);
}

void Collider::OnDisable() {
    // Null once the world's destructor has let go of it and removed the watcher.
    if (!_world) return;
    transform().RemoveWatcher(this);
    _world->Unregister(*this);
}

void Collider::OnTransformChanged(Transform&) { MarkShapeChanged(); }

void Collider::MarkShapeChanged() {
    if (_world) _world->MarkDirty(*this);
}

void Collider::SetCenter(glm::vec3 center) {
    _center = center;
    MarkShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (_world && _dirtySlot < 0) return _placedRigidbody.get();
    return GetComponentInParent<Rigidbody>();
}

Shape3D Collider::WorldShape() const {
    if (_world && _dirtySlot < 0) return _shape;
    return BuildWorldShape(transform().localToWorldMatrix());
}

Bounds Collider::bounds() const { return WorldShape().Aabb(); }

glm::vec3 Collider::ClosestPoint(glm::vec3 position) const { return WorldShape().ClosestPoint(position); }
