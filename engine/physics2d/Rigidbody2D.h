#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Placement2D.h"

struct BodyPlacement2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodyConstraints2D : uint8_t { None = 0, FreezeRotation = 4 };

// A 2D body moved by the physics world. It holds a Box2D body only while its object is active and
// it is simulated: Box2D charges every body it holds on every step, asleep or not, so a hidden
// drop must cost nothing. Settings made while there is no body are kept and applied when one is
// made. Angles are degrees, counter-clockwise.
class Rigidbody2D final : public Component, private TransformWatcher {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    // A body that is not simulated leaves the world, and its colliders with it.
    bool simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float mass() const { return _mass; }
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints2D constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const { return _constraints == RigidbodyConstraints2D::FreezeRotation; }
    void SetFreezeRotation(bool freeze);
    RigidbodySleepMode2D sleepMode() const { return _sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    glm::vec2 position() const;
    float rotation() const;
    // Teleports body and transform at once.
    void SetPosition(glm::vec2 position);
    void SetRotation(float degrees);
    // Moves there during the next step, sweeping through what lies between.
    void MovePosition(glm::vec2 position);
    void MoveRotation(float degrees);

    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    // Whether the Box2D body exists (the object is active and the body simulated).
    bool hasBody() const;
    // The world's record of this body; null while in no world.
    BodyPlacement2D* placement() const { return _placement.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BodyPlacement2D;  // makes the body when a transform reaches a world that could not before

    void OnTransformChanged(Transform& transform) override;
    void CreateBody();
    void DestroyBody();
    void LeaveWorld();
    void RefreshColliders();
    void PushTransformToBody();

    Placement2D<BodyPlacement2D> _placement;
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    bool _simulated = true;  // beside the other bytes: one drop per pixel
    glm::vec2 _velocity{0.0f};
    float _angularVelocity = 0.0f;  // radians per second, kept while there is no body
    float _gravityScale = 1.0f;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
};
