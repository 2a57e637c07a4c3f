#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

class b2Body;
class Rigidbody2D;
class Transform;
struct Physics2DWorldState;

// The Box2D side of one enabled Rigidbody2D: its body while it has one, where the two last
// agreed, and a move queued for the next step. The world owns it; the rigidbody holds a handle.
// Box2D's body points here.
struct BodyPlacement2D {
    Physics2DWorldState* world = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;  // the rigidbody's, at hand for the pull after every step
    b2Body* body = nullptr;
    int32_t registeredSlot = -1;
    int32_t movedSlot = -1;
    int32_t moveSlot = -1;
    std::optional<glm::vec2> movePosition;
    std::optional<float> moveRotation;
    glm::vec2 velocityBeforeMove{0.0f};
    float angularVelocityBeforeMove = 0.0f;
    glm::vec2 syncedPosition{0.0f};
    float syncedAngle = 0.0f;  // radians

    // The turn about Z of a transform that may also be tilted about X or Y (pixel cells are).
    static float ZAngle(const Transform& transform);

    // Box2D weighs fixtures by area; a body here weighs its rigidbody's mass whatever its size,
    // spread as the fixtures would spread it.
    void ApplyMass();
    // The body follows a transform moved since the last step (made now if it could not be before).
    void PushTransform();
    void PullTransform();
    void BeginMove(float dt);
    void EndMove();
};
