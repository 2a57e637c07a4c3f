/*
 * Computes easing curves from closed formulas. The short Evaluate fills in a default shape value
 * and calls the long one, which clamps t, splits the enum value into a family and a kind, and
 * hands over to that family's function. The helpers keep no state and rely on that clamp. Enum
 * order is part of the arithmetic: after Linear, each family needs three neighbours in the order
 * In, Out, InOut.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The power families share one shape: In is t^n, Out mirrors it, InOut joins the halves.
float Power(float t, int n, int kind) {
    switch (kind) {
        case 0: return std::pow(t, static_cast<float>(n));
        case 1: return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
        // For n = 2, InOut gives 2 * 0.0625 = 0.125 at t = 0.25 and 1 - 0.25 / 2 = 0.875 at t =
        // 0.75; the halves meet at 0.5.
        default:
            return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                            : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
    }
}

// In is negative while t is between 0 and s / (s + 1), about 0.63 for the default s; Out mirrors
// that dip above 1.
float Back(float t, float s, int kind) {
    switch (kind) {
        case 0: return (s + 1.0f) * t * t * t - s * t * t;
        case 1: {
            const float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        default: {
            // Both halves come to 0.5 at t = 0.5 whatever c is, so scaling s opens no gap between
            // them.
            const float c = s * 1.525f;
            if (t < 0.5f) return (2.0f * t) * (2.0f * t) * ((c + 1.0f) * 2.0f * t - c) / 2.0f;
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
    }
}

float Expo(float t, int kind) {
    // The powers miss the ends: In would give 2^-10, about 0.001, at t = 0. Both ends are
    // therefore returned exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (kind) {
        case 0: return std::pow(2.0f, 10.0f * t - 10.0f);
        case 1: return 1.0f - std::pow(2.0f, -10.0f * t);
        default:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    }
}

// Needs t in [0, 1]; beyond it the value under a root can go negative and give NaN. In at 0.6 is 1
// - 0.8 = 0.2.
float Circ(float t, int kind) {
    switch (kind) {
        case 0: return 1.0f - std::sqrt(1.0f - t * t);
        case 1: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        default:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    }
}

float Sine(float t, int kind) {
    switch (kind) {
        case 0: return 1.0f - std::cos(t * Pi / 2.0f);
        case 1: return std::sin(t * Pi / 2.0f);
        default: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    }
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    const bool elastic = ease >= Ease::InElastic && ease <= Ease::InOutElastic;
    return Evaluate(ease, t, elastic ? DefaultAmplitude : DefaultOvershoot, 0.0f);
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    // OutBack has enum value 23, so index is 22, family 22 / 3 = 7 and kind 22 % 3 = 1.
    const int index = static_cast<int>(ease) - 1;
    const int family = index / 3;
    const int kind = index % 3;  // 0 In, 1 Out, 2 InOut
    switch (family) {
        case 0: return Sine(t, kind);
        case 1: return Power(t, 2, kind);
        case 2: return Power(t, 3, kind);
        case 3: return Power(t, 4, kind);
        case 4: return Power(t, 5, kind);
        case 5: return Expo(t, kind);
        case 6: return Circ(t, kind);
        case 7: return Back(t, overshootOrAmplitude, kind);
        case 8: return Elastic(ease, t, overshootOrAmplitude, period);
        case 9:
            // In is Out turned round in both time and value, and InOut plays each at half size: at
            // t = 0.25 it is (1 - BounceOut(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
            if (kind == 0) return 1.0f - BounceOut(1.0f - t);
            if (kind == 1) return BounceOut(t);
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
        default: return t;
    }
}

float Easing::Elastic(Ease ease, float t, float amplitude, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const bool inOut = ease == Ease::InOutElastic;
    const float p = period > 0.0f ? period : (inOut ? 0.45f : 0.3f);
    // Below 1, 1 / a would leave the range of asin.
    const float a = std::max(amplitude, 1.0f);
    // This phase shift makes in(1) exactly one: the sine there is 1 / a, which a cancels. With a =
    // 1 and p = 0.3, s is 0.075, a quarter period.
    const float s = p / (2.0f * Pi) * std::asin(1.0f / a);
    const auto in = [&](float u) {  // u in (0, 1]
        return -(a * std::pow(2.0f, 10.0f * (u - 1.0f)) * std::sin((u - 1.0f - s) * 2.0f * Pi / p));
    };
    if (ease == Ease::InElastic) return in(t);
    if (ease == Ease::OutElastic) return 1.0f - in(1.0f - t);
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

// Four arcs of one parabola. Since n is d squared, the first reaches 1 at t = 1 / d. The others
// are centred at 1.5 / d, 2.25 / d and 2.625 / d and lifted just enough that neighbours meet at 1
// and the last arc ends at 1 when t = 1.
float Easing::BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

const char* Easing::Name(Ease ease) {
    // Indexed by enum value, so the names must stay in the enum's order.
    static const char* names[Count] = {
        "Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",
        "InOutQuad",  "InCubic",    "OutCubic",     "InOutCubic", "InQuart",    "OutQuart",
        "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint", "InExpo",     "OutExpo",
        "InOutExpo",  "InCirc",     "OutCirc",      "InOutCirc",  "InBack",     "OutBack",
        "InOutBack",  "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce",
        "InOutBounce",
    };
    const int index = static_cast<int>(ease);
    return index >= 0 && index < Count ? names[index] : "?";
}
