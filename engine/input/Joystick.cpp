#include "engine/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace {

glm::vec2 ClampLength(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

}  // namespace

void Joystick::SetSimulatedDirection(std::optional<glm::vec2> direction) {
    if (direction) direction = ClampLength(*direction);
    _simulated = direction;
}

void Joystick::SetHandleRange(float pixels) {
    if (!(pixels > 0.0f)) {
        Debug::LogWarning("Joystick handle range must be above 0 pixels; keeping " + std::to_string(_handleRange));
        return;
    }
    _handleRange = pixels;
}

void Joystick::SetDeadZone(float deadZone) { _deadZone = std::clamp(deadZone, 0.0f, 1.0f); }

void Joystick::SetColors(Color ring, Color knob) {
    _ringColor = ring;
    _knobColor = knob;
}

void Joystick::OnEnable() { _pressBeforeEnable = Input::GetPointer() ? Input::pressId() : 0; }

bool Joystick::FingerOnIt() const {
    return isActiveAndEnabled() && Input::GetPointer() && !Input::pressTakenByUI() &&
           Input::pressId() != _pressBeforeEnable;
}

bool Joystick::isPressed() const { return _simulated.has_value() || FingerOnIt(); }

glm::vec2 Joystick::FingerDirection() const {
    const glm::vec2 d = ClampLength((Input::pointerPosition() - Input::pointerPressPosition()) / _handleRange);
    return glm::length(d) < _deadZone ? glm::vec2(0.0f) : d;
}

glm::vec2 Joystick::Direction() const {
    if (_simulated) return *_simulated;
    if (FingerOnIt()) return FingerDirection();
    if (!isActiveAndEnabled()) return glm::vec2(0.0f);
    return ClampLength({Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")});
}

glm::vec2 Joystick::basePosition() const { return Input::pointerPressPosition(); }

glm::vec2 Joystick::handlePosition() const { return basePosition() + Direction() * _handleRange; }

void Joystick::LateUpdate() {}
