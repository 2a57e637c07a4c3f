#pragma once

#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

class Physics3DWorld;

// A 3D body as the DrawIt mode needs it: moved by code (kinematic, MovePosition each step) or
// carried by its velocity and gravity. Nothing pushes it back: there is no contact response, so a
// body that must stand on the ground is kinematic or does not use gravity.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    glm::vec3 velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 velocity) { _velocity = velocity; }

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Moves there at the next physics step.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3DWorld;

    void Step(float dt);
    void RefreshColliders();

    Physics3DWorld* _world = nullptr;
    int32_t _registeredSlot = -1;
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    glm::vec3 _velocity{0.0f};
    bool _isKinematic = false;
    bool _useGravity = true;
};
