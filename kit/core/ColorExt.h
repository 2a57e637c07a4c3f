#pragma once

#include "engine/render/Color.h"

namespace TremoGameKit::Extensions {

// Copies of a colour with one channel replaced.
class ColorExt {
public:
    static Color R(Color color, float r) { return {r, color.g, color.b, color.a}; }
    static Color G(Color color, float g) { return {color.r, g, color.b, color.a}; }
    static Color B(Color color, float b) { return {color.r, color.g, b, color.a}; }
    static Color A(Color color, float a) { return {color.r, color.g, color.b, a}; }
};

}  // namespace TremoGameKit::Extensions
