/*
 * Turns the shared pointer, or the axes when no finger steers, into a direction of length at most
 * 1. Each reading is computed on demand from Input, so the joystick stores no drag state of its
 * own beyond the press it must ignore. Direction tries the simulated value first, then the finger,
 * then keys and controller. LateUpdate draws the ring and knob from these same readings.
 */
#include "engine/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"

namespace {

constexpr float kKnobShare = 0.45f;  // knob radius over the handle range

glm::vec2 ClampLength(glm::vec2 v) {
    const float length = glm::length(v);
    // Short vectors pass unchanged, which keeps partial tilt and avoids dividing by zero.
    return length > 1.0f ? v / length : v;
}

// A white ring with soft edges, tinted when drawn; made once.
const std::shared_ptr<Texture2D>& RingTexture() {
    static const std::shared_ptr<Texture2D> ring = [] {
        constexpr int kSize = 128;
        constexpr float kOuter = kSize * 0.5f - 1.0f, kWidth = 7.0f;
        auto texture = std::make_shared<Texture2D>(kSize, kSize);
        texture->SetName("joystick ring");
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize * 0.5f));
                // Opacity is the distance to the nearer edge of the band from 56 to 63 pixels,
                // capped at 1: r = 60 is solid, r = 62.5 gives 0.5, and r = 64 gives 0.
                const float alpha = std::clamp(std::min(kOuter - r, r - (kOuter - kWidth)), 0.0f, 1.0f);
                texture->SetPixel(x, y, Color(1, 1, 1, alpha));
            }
        texture->Apply();
        return texture;
    }();
    return ring;
}

UiImage Disc(glm::vec2 centre, float radius, Color color) {
    UiImage disc;
    disc.rect = Rect(centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f);
    disc.color = color;
    disc.cornerRadius = radius;
    return disc;
}

}  // namespace

void Joystick::SetSimulatedDirection(std::optional<glm::vec2> direction) {
    if (direction) direction = ClampLength(*direction);
    _simulated = direction;
}

void Joystick::SetHandleRange(float pixels) {
    // Written as a negation so that NaN is refused as well; FingerDirection divides by this range.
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

// Remembers a press that is already under way; 0 matches none, since press ids start at 1.
void Joystick::OnEnable() { _pressBeforeEnable = Input::GetPointer() ? Input::pressId() : 0; }

bool Joystick::FingerOnIt() const {
    return isActiveAndEnabled() && Input::GetPointer() && !Input::pressTakenByUI() &&
           Input::pressId() != _pressBeforeEnable;
}

bool Joystick::isPressed() const { return _simulated.has_value() || FingerOnIt(); }

glm::vec2 Joystick::FingerDirection() const {
    // With a range of 150, a drag of 75 pixels to the right reads (0.5, 0), and one of 300 reads
    // (1, 0).
    const glm::vec2 d = ClampLength((Input::pointerPosition() - Input::pointerPressPosition()) / _handleRange);
    // The dead zone only cuts off: just beyond it the reading starts at its real length, not at 0.
    return glm::length(d) < _deadZone ? glm::vec2(0.0f) : d;
}

glm::vec2 Joystick::Direction() const {
    // A simulated direction wins even while the joystick is disabled.
    if (_simulated) return *_simulated;
    if (FingerOnIt()) return FingerDirection();
    if (!isActiveAndEnabled()) return glm::vec2(0.0f);
    // Two keys at once give (1, 1), which is shortened to about (0.71, 0.71) so diagonals are no
    // faster.
    return ClampLength({Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")});
}

glm::vec2 Joystick::basePosition() const { return Input::pointerPressPosition(); }

glm::vec2 Joystick::handlePosition() const { return basePosition() + Direction() * _handleRange; }

// Drawn after every Update has read it, so the knob shows this frame's reading.
void Joystick::LateUpdate() {
    if (FingerOnIt()) Draw();
}

void Joystick::Draw() const {
    RenderSystem* render = RenderSystem::Current();
    if (!render || render->headless()) return;
    UiDrawList& list = render->ui();
    list.SetSortingOrder(_sortingOrder);
    UiImage ring = Disc(basePosition(), _handleRange, _ringColor);
    // The texture already carries the round shape, so the rounding Disc set is turned off.
    ring.cornerRadius = 0.0f;
    ring.texture = RingTexture();
    list.AddImage(ring);
    list.AddImage(Disc(handlePosition(), _handleRange * kKnobShare, _knobColor));
}
