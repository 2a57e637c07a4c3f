#pragma once

#include "engine/render/Rect.h"

// The drawable area in pixels. The render system keeps it in step with the window; without a
// window it keeps the portrait default (540 × 960) unless a test sets another.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    static float dpi() { return _dpi; }
    // The area free of notches and rounded corners; on the desktop the whole screen.
    static Rect safeArea() { return Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height)); }
    static bool fullScreen() { return _fullScreen; }

    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { _dpi = dpi; }
    static void SetFullScreen(bool fullScreen) { _fullScreen = fullScreen; }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline float _dpi = 96.0f;
    static inline bool _fullScreen = false;
};

inline void Screen::SetSize(int width, int height) {
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
}
