#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Joystick;

// The joystick's direction while the level is played, zero otherwise.
class InputManager : public Component {
public:
    static constexpr const char* JoystickTag = "Joystick";

    glm::vec2 InputDirection() const { return _inputDirection; }

    void Start() override;
    void Update() override;

private:
    Ref<::Joystick> _joystick;
    glm::vec2 _inputDirection{0.0f};
};
