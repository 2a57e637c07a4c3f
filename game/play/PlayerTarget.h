#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics2d/LayerMask.h"

class Transform;

// The aim point the arm bends towards. It moves with the joystick during physics steps, never
// farther than the allowed range from the weapon, and snaps back onto the weapon when let go.
class PlayerTarget : public Component {
public:
    void SetObstacleLayers(LayerMask layers) { _obstacleLayers = layers; }

    // Puts the aim point on the weapon.
    void ResetPosition();

    void FixedUpdate() override;

private:
    Transform* WeaponTransform() const;
    float Speed(glm::vec2 direction, glm::vec3 weaponPosition) const;

    LayerMask _obstacleLayers;
};
