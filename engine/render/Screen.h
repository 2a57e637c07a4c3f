#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Rect.h"

// The drawable area in pixels. The render system keeps it in step with the window; without a
// window it keeps the portrait default (540 × 960) unless a test sets another. A window of
// another shape shows the game at its portrait shape in the window's middle, with bars either
// side (wider windows) or above and below (narrower ones): the screen is that area, and `origin`
// is where it starts in the window.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float dpi() { return _dpi; }
    // The area free of notches and rounded corners; on the desktop the whole screen.
    static Rect safeArea() { return Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height)); }
    static bool fullScreen() { return _fullScreen; }
    static glm::ivec2 origin() { return _origin; }
    // The widest and the narrowest shape the game is laid out for (width / height): one, since
    // rows that span the whole width (the perk cards, the colour jars) need all of it, and a
    // wider screen would only show more of the world around the picture.
    static constexpr float WidestAspect = 9.0f / 16.0f;
    static constexpr float NarrowestAspect = WidestAspect;
    // The game's area inside a window of `drawable` pixels: x, y, width, height.
    static glm::ivec4 Letterbox(glm::ivec2 drawable);
    // A band along the bottom edge that something of its own covers (an ad banner): cameras and
    // overlay canvases lay themselves out above it. 0 when nothing does.
    static int reservedBottom() { return _reservedBottom; }
    static void SetReservedBottom(int pixels) { _reservedBottom = pixels < 0 ? 0 : pixels; }
    // The part of the screen above the reserved band, in pixels.
    static Rect contentArea() {
        const float reserved = static_cast<float>(_reservedBottom < _height ? _reservedBottom : 0);
        return Rect(0, reserved, static_cast<float>(_width), static_cast<float>(_height) - reserved);
    }

    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { _dpi = dpi; }
    static void SetFullScreen(bool fullScreen) { _fullScreen = fullScreen; }
    static void SetOrigin(glm::ivec2 origin) { _origin = origin; }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline float _dpi = 96.0f;
    static inline bool _fullScreen = false;
    static inline int _reservedBottom = 0;
    static inline glm::ivec2 _origin{0};
};

inline glm::ivec4 Screen::Letterbox(glm::ivec2 drawable) {
    const int widest = static_cast<int>(static_cast<float>(drawable.y) * WidestAspect + 0.5f);
    if (drawable.x > widest) return {(drawable.x - widest) / 2, 0, widest, drawable.y};
    const int tallest = static_cast<int>(static_cast<float>(drawable.x) / NarrowestAspect + 0.5f);
    if (drawable.y > tallest) return {0, (drawable.y - tallest) / 2, drawable.x, tallest};
    return {0, 0, drawable.x, drawable.y};
}

inline void Screen::SetSize(int width, int height) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
}
