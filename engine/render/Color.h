#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include <glm/vec4.hpp>

struct Color32;

// An RGBA colour with float channels, usually in [0, 1]. Equality is approximate (a small
// epsilon per channel), so colours that went through 8-bit storage still compare equal.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    explicit constexpr Color(glm::vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    Color(Color32 c);  // NOLINT: implicit, as the 8-bit form converts freely

    glm::vec4 vec4() const { return {r, g, b, a}; }
    float operator[](int index) const;

    static Color Lerp(Color from, Color to, float t);  // t clamped to [0, 1]
    static Color LerpUnclamped(Color from, Color to, float t);

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    bool operator==(Color o) const;
    bool operator!=(Color o) const { return !(*this == o); }

    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // "#RRGGBBAA", channels clamped and rounded to 8 bits.
    std::string ToHex() const;
    // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false when malformed.
    static bool TryParseHex(const std::string& text, Color& out);

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// The 8-bit form textures store.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    Color32(Color c);  // NOLINT: rounds each clamped channel to the nearest of 256 steps

    bool operator==(const Color32&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Color& c);
