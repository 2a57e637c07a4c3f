/*
 * Checks that a seed fixes the sequence of random draws and that the range and geometry helpers
 * keep to their limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"

namespace {

// `--seed` relies on this: one seed, one sequence.
TEST(RandomTest, ASeedFixesTheSequence) {
    auto draw = [] {
        std::vector<float> values;
        // Mixes float and integer draws, so both kinds have to repeat for the sums to match.
        for (int i = 0; i < 8; ++i) values.push_back(Random::value() + static_cast<float>(Random::Range(0, 100)));
        return values;
    };
    Random::InitState(7);
    const auto first = draw();
    Random::InitState(7);
    EXPECT_EQ(draw(), first);
    Random::InitState(8);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    Random::InitState(1);
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(3, 6);  // max exclusive
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        // Bounds alone would pass if only 4 came up; these flags require both 3 and 5 to appear.
        sawMin |= n == 3;
        sawLast |= n == 5;
        const float f = Random::Range(-1.0f, 2.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawMin && sawLast);
    EXPECT_EQ(Random::Range(4, 4), 4);  // an empty range gives its min
    // With the bounds reversed, the first argument comes back.
    EXPECT_EQ(Random::Range(2.5f, 1.0f), 2.5f);
}

}  // namespace
