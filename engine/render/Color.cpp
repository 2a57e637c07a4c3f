/*
 * Converts colours between float channels, 8-bit channels and hex text, and blends and compares
 * them. Color32 and ToHex share one rounding helper, so both give the same bytes for a colour.
 * Parsing fills bytes first and reaches floats through Color32.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

constexpr float kEqualityEpsilon = 1e-5f;

uint8_t ToByte(float channel) {
    // Clamping comes first because a value outside 0 to 255 would not fit the byte; 1.2 gives 255,
    // and 0.5 gives 127.5, rounded to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

float Color::operator[](int index) const {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        // Index 3 lands here, and so does any index out of range.
        default: return a;
    }
}

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f)); }

Color Color::LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

bool Color::operator==(Color o) const {
    // Compared as one 4-vector: the squared distance against a small epsilon.
    const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // The limit works out as a distance of 2e-5 over the four channels together; comparing squares
    // saves the root.
    return dr * dr + dg * dg + db * db + da * da < kEqualityEpsilon * kEqualityEpsilon * 4.0f;
}

std::string Color::ToHex() const {
    // Room for '#', eight digits and the closing zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return text;
}

bool Color::TryParseHex(const std::string& text, Color& out) {
    std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    // Short form doubles each digit: "F80" becomes "FF8800".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() != 6 && digits.size() != 8) return false;
    // Alpha stays 255 when six digits are given.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
        // `out` is written after the loop, so a failed parse leaves it untouched.
        if (high < 0 || low < 0) return false;
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    out = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
