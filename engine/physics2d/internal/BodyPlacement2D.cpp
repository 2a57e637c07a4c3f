/*
 * Keeps a Box2D body and its transform in agreement and gives the body its mass. The synced pose
 * is the last one both sides shared: PushTransform writes the body when the transform has left it,
 * PullTransform writes the transform when the body has, and both record the result. BeginMove and
 * EndMove belong around a step: the first swaps in a velocity that reaches the target, the second
 * puts the old one back.
 */
#include "engine/physics2d/internal/BodyPlacement2D.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Box2DConvert.h"
#include "engine/physics2d/internal/Physics2DWorldState.h"

float BodyPlacement2D::ZAngle(const Transform& transform) {
    // Measures where the turned X axis points in the XY plane: (0, 1) gives pi/2, and results lie
    // between -pi and pi.
    const glm::vec3 right = transform.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(right.y, right.x);
}

void BodyPlacement2D::ApplyMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // An earlier SetMassData replaced the fixtures' own figures, so they are recomputed before
    // being read.
    body->ResetMassData();
    b2MassData shaped;
    body->GetMassData(&shaped);
    const float mass = rigidbody->mass();
    b2MassData data;
    data.mass = mass;
    data.center = shaped.center;
    const float offset = b2Dot(shaped.center, shaped.center);
    const float centralInertia = shaped.mass > 0.0f ? (shaped.I - shaped.mass * offset) * (mass / shaped.mass) : 0.0f;
    data.I = centralInertia > 0.0f ? centralInertia + mass * offset : 0.0f;
    body->SetMassData(&data);
}

void BodyPlacement2D::PushTransform() {
    if (!body) {
        if (rigidbody->simulated() && rigidbody->isActiveAndEnabled()) rigidbody->CreateBody();
        return;
    }
    const glm::vec3 position = transform->position();
    const glm::vec2 flat(position.x, position.y);
    const float angle = ZAngle(*transform);
    if (flat == syncedPosition && angle == syncedAngle) return;
    body->SetTransform(ToBox2D(world->units, flat), angle);
    syncedPosition = flat;
    syncedAngle = angle;
    // SetTransform does not wake a body, and a sleeping one would hang where it was put.
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

void BodyPlacement2D::PullTransform() {
    // Needs a body; callers must not pull a placement without one.
    const glm::vec2 flat = ToScene(world->units, body->GetPosition());
    const float angle = body->GetAngle();
    const bool moved = flat != syncedPosition, turned = angle != syncedAngle;
    if (!moved && !turned) return;
    Transform& t = *transform;
    const glm::vec3 position(flat, t.position().z);
    if (turned) {
        // Only the turn about Z is the body's; a tilt about X or Y stays as it was.
        const glm::quat turn = glm::angleAxis(angle - ZAngle(t), glm::vec3(0.0f, 0.0f, 1.0f));
        t.SetPositionAndRotation(position, turn * t.rotation());
    } else {
        t.SetPosition(position);
    }
    syncedPosition = flat;
    syncedAngle = angle;
}

void BodyPlacement2D::BeginMove(float dt) {
    if (!body || dt <= 0.0f) return;
    velocityBeforeMove = ToScene(world->units, body->GetLinearVelocity());
    angularVelocityBeforeMove = body->GetAngularVelocity();
    // The velocity that closes the gap in one step: a gap of 1 with dt 0.02 gives 50.
    if (movePosition)
        body->SetLinearVelocity((1.0f / dt) * (ToBox2D(world->units, *movePosition) - body->GetPosition()));
    if (moveRotation) body->SetAngularVelocity((glm::radians(*moveRotation) - body->GetAngle()) / dt);
    body->SetAwake(true);
}

void BodyPlacement2D::EndMove() {
    if (body) {
        if (movePosition) body->SetLinearVelocity(ToBox2D(world->units, velocityBeforeMove));
        if (moveRotation) body->SetAngularVelocity(angularVelocityBeforeMove);
    }
    // Cleared even when the body has gone, so no target outlives its step.
    movePosition.reset();
    moveRotation.reset();
}
