#pragma once

#include <cstdint>

// The standard easing families. Every curve maps 0 to 0 and 1 to 1; Back and Elastic leave
// [0, 1] on the way.
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Closed forms of the easing curves.
class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;  // Back: about 10% past the end
    static constexpr float DefaultAmplitude = 1.0f;      // Elastic; below 1 counts as 1

    // `t` is clamped to [0, 1]; Back and Elastic take their default shapes.
    static float Evaluate(Ease ease, float t);
    // `overshootOrAmplitude` is Back's overshoot or Elastic's amplitude; `period` is Elastic's
    // (0 picks the default: 0.3, or 0.45 for InOut). Other families ignore both.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period = 0.0f);
    static const char* Name(Ease ease);
    static constexpr int Count = static_cast<int>(Ease::InOutBounce) + 1;

private:
    static float Elastic(Ease ease, float t, float amplitude, float period);
    static float BounceOut(float t);
};
