/*
 * Checks the easing functions and the keyed animation curve as plain calculations: a number goes
 * in, a number comes out, and no engine or frame takes part. A table holds three samples for each
 * ease, and one loop compares Easing::Evaluate with them before probing both ends of the range.
 * Two shorter tests cover the optional shape arguments and what AnimationCurve returns between its
 * keys, outside them and with no keys.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace {

struct EaseCase {
    Ease ease;
    // Expected results at progress 0.20, 0.50 and 0.85. The in-out curves all give 0.5 in the
    // middle, so it is the two outer samples that tell them apart.
    float at20, at50, at85;
};

// Values of the standard closed forms, computed independently.
const EaseCase Cases[] = {
    {Ease::Linear, 0.200000f, 0.500000f, 0.850000f},
    {Ease::InSine, 0.048943f, 0.292893f, 0.766555f},
    {Ease::OutSine, 0.309017f, 0.707107f, 0.972370f},
    {Ease::InOutSine, 0.095492f, 0.500000f, 0.945503f},
    {Ease::InQuad, 0.040000f, 0.250000f, 0.722500f},
    {Ease::OutQuad, 0.360000f, 0.750000f, 0.977500f},
    {Ease::InOutQuad, 0.080000f, 0.500000f, 0.955000f},
    {Ease::InCubic, 0.008000f, 0.125000f, 0.614125f},
    {Ease::OutCubic, 0.488000f, 0.875000f, 0.996625f},
    {Ease::InOutCubic, 0.032000f, 0.500000f, 0.986500f},
    {Ease::InQuart, 0.001600f, 0.062500f, 0.522006f},
    {Ease::OutQuart, 0.590400f, 0.937500f, 0.999494f},
    {Ease::InOutQuart, 0.012800f, 0.500000f, 0.995950f},
    {Ease::InQuint, 0.000320f, 0.031250f, 0.443705f},
    {Ease::OutQuint, 0.672320f, 0.968750f, 0.999924f},
    {Ease::InOutQuint, 0.005120f, 0.500000f, 0.998785f},
    {Ease::InExpo, 0.003906f, 0.031250f, 0.353553f},
    {Ease::OutExpo, 0.750000f, 0.968750f, 0.997238f},
    {Ease::InOutExpo, 0.007812f, 0.500000f, 0.996094f},
    {Ease::InCirc, 0.020204f, 0.133975f, 0.473217f},
    {Ease::OutCirc, 0.600000f, 0.866025f, 0.988686f},
    {Ease::InOutCirc, 0.041742f, 0.500000f, 0.976970f},
    {Ease::InBack, -0.046451f, -0.087698f, 0.429716f},
    {Ease::OutBack, 0.705802f, 1.087697f, 1.029168f},
    {Ease::InOutBack, -0.092556f, 0.500000f, 1.068240f},
    {Ease::InElastic, -0.001953f, -0.015625f, -0.353553f},
    {Ease::OutElastic, 1.125000f, 1.015625f, 0.998619f},
    {Ease::InOutElastic, -0.003906f, 0.500000f, 1.003671f},
    {Ease::InBounce, 0.060000f, 0.234375f, 0.829844f},
    {Ease::OutBounce, 0.302500f, 0.765625f, 0.945156f},
    {Ease::InOutBounce, 0.113750f, 0.500000f, 0.965313f},
};

TEST(EasingTest, EveryCurveMatchesItsFormulaAndRunsFromZeroToOne) {
    // A row count that differs from Easing::Count stops the build, so a new ease needs a row in
    // the table.
    static_assert(std::size(Cases) == Easing::Count);
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.20f), c.at20, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.50f), c.at50, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.85f), c.at85, 1e-5f);
        // The ends need more than the bare formula: InExpo as 2^(10t - 10) still gives about
        // 0.00098 at 0, which this tolerance of 1e-6 rejects.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, -3.0f), 0.0f, 1e-6f) << "progress outside 0..1 is clamped";
        EXPECT_NEAR(Easing::Evaluate(c.ease, 7.0f), 1.0f, 1e-6f);
    }
}

TEST(EasingTest, BackOvershootAndElasticShapeFollowTheirParameters) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f) << "no overshoot is a cubic";
    // InBack is t*t*((s + 1)*t - s). With s = 3 at 0.5 that is 0.25 * (2 - 3) = -0.25, deeper than
    // the default's -0.0877.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f), Easing::Evaluate(Ease::InBack, 0.5f));
    // A larger amplitude swings further past the end.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.2f, 2.0f, 0.3f), Easing::Evaluate(Ease::OutElastic, 0.2f));
    // Amplitude below 1 is the default shape, and period 0 picks the default period.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutElastic, 0.2f, 0.5f, 0.0f), Easing::Evaluate(Ease::OutElastic, 0.2f));
}

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 4.0f);
    // Outside the keys the end values hold. Carrying the slope of 2 onwards would give 0 here and
    // 20 at time 9.
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(9.0f), 6.0f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // A straight line also passes through 0.5 at the middle, so this sample is the one that shows
    // the smoothing: 0.1875 - 0.03125, against 0.25 on a line.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f) << "flat tangents: 3t^2 - 2t^3";

    AnimationCurve peak{{0.0f, 0.0f}, {1.0f, 0.0f}};
    // AddKey returns the index where the key landed, here 1, between the keys at 0 and 1.
    EXPECT_EQ(peak.AddKey({0.5f, 1.0f}), 1) << "keys stay in time order";
    EXPECT_FLOAT_EQ(peak.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
