#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

// The joystick's direction while the level is played, zero otherwise.
//
// The on-screen joystick is not in the scene yet, so the direction stays zero.
class InputManager : public Component {
public:
    static constexpr const char* JoystickTag = "Joystick";

    glm::vec2 InputDirection() const { return _inputDirection; }

private:
    glm::vec2 _inputDirection{0.0f};
};
