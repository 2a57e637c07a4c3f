/*
 * Moves a body through its transform when the world steps it. Requested positions and rotations
 * wait in optionals until then, and velocity is added on top unless the body is kinematic.
 * Enabling or disabling also marks the colliders below it dirty, so their link to the body changes
 * at the next sync.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DWorld.h"

Rigidbody::~Rigidbody() {
    if (_world) _world->Unregister(*this);
}

void Rigidbody::OnEnable() {
    _world = &Physics3DWorld::Of(gameObject());
    _world->Register(*this);
    RefreshColliders();
}

void Rigidbody::OnDisable() {
    if (!_world) return;
    _world->Unregister(*this);
    _world = nullptr;
    RefreshColliders();  // its colliders stay behind as static ones, or leave with the object
}

// Which colliders move with a body is settled when they are next synced.
void Rigidbody::RefreshColliders() {
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>())
        if (collider->_world) collider->_world->MarkDirty(*collider);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::MovePosition(glm::vec3 position) { _movePosition = position; }
void Rigidbody::MoveRotation(glm::quat rotation) { _moveRotation = rotation; }

void Rigidbody::Step(float dt) {
    Transform& t = transform();
    if (_movePosition) t.SetPosition(*_movePosition);
    if (_moveRotation) t.SetRotation(*_moveRotation);
    _movePosition.reset();
    _moveRotation.reset();
    if (_isKinematic) return;
    // Velocity first, then position: from rest with gravity -9.81 and dt 0.02, the speed becomes
    // 0.1962 and the drop 0.0039.
    if (_useGravity) _velocity += Physics::gravity() * dt;
    if (_velocity != glm::vec3(0.0f)) t.SetPosition(t.position() + _velocity * dt);
}
