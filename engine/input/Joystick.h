#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

// A floating on-screen joystick. A press that the UI does not take places the base where the
// finger went down; dragging moves the knob up to `handleRange` pixels away, which reads as a
// direction of length at most 1; lifting the finger reads zero. With no finger on it, the arrow
// keys, WASD and the controller's left stick drive it. Drawn as a ring and a knob while pressed.
class Joystick final : public Component {
public:
    glm::vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    // A finger (or code through Input) is on the joystick now.
    bool isPressed() const;
    glm::vec2 basePosition() const;    // screen pixels
    glm::vec2 handlePosition() const;  // screen pixels

    float handleRange() const { return _handleRange; }
    void SetHandleRange(float pixels);
    float deadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone);
    void SetColors(Color ring, Color knob);
    // Where the ring and knob sit among the UI canvases (same meaning as a canvas's order; on a
    // tie they are drawn under the canvas).
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Replaces every joystick's reading (tests, the autoplay bot); cleared by `nullopt`.
    static void SetSimulatedDirection(std::optional<glm::vec2> direction);
    static std::optional<glm::vec2> simulatedDirection() { return _simulated; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool FingerOnIt() const;
    glm::vec2 FingerDirection() const;
    void Draw() const;

    static inline std::optional<glm::vec2> _simulated;

    float _handleRange = 150.0f;
    float _deadZone = 0.0f;
    int _sortingOrder = 0;
    uint32_t _pressBeforeEnable = 0;  // a press already held when the joystick appeared is not ours
    Color _ringColor{1, 1, 1, 0.35f};
    Color _knobColor{1, 1, 1, 0.8f};
};
