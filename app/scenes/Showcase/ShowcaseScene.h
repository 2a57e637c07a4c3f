#pragma once

class Scene;

// A sandbox that puts every kind of renderer and widget on screen at once: a lit board of cubes
// in perspective with numbers over its tiles, pixel quads, sprites, a flame and world text from an
// orthographic camera, and a canvas of text, buttons, filled images, a grid, a scroll view and
// the joystick (pressed by a short demo drag at the start, so a screenshot shows it).
void BuildShowcaseScene(Scene& scene);

// Where the showcase puts things, for tests that look at its pixels (screen fractions, origin
// bottom-left).
namespace ShowcaseLayout {
constexpr float kPlayButtonX = 0.27f, kPlayButtonY = 0.075f;
constexpr float kJoystickX = 0.84f, kJoystickY = 0.3f;
}  // namespace ShowcaseLayout
