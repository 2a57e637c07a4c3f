#include <gtest/gtest.h>

#include <random>

#include "engine/core/MersenneTwister.h"

namespace {

// Seeded runs replay only if the generator draws exactly the standard sequence, after any skip
// and through the standard distributions.
TEST(MersenneTwisterTest, DrawsTheStandardSequenceAfterAnySkip) {
    struct Case {
        uint32_t seed;
        unsigned long long drawnFirst;  // before the skip, so that it starts mid-block
        unsigned long long skipped;
    };
    const Case cases[] = {{12345u, 0, 0}, {1u, 0, 1}, {7u, 5, 618}, {7u, 5, 619}, {4242u, 623, 624},
                          {0u, 1, 6ull * 65536 + 3}, {0xffffffffu, 300, 1249}};
    for (const Case& c : cases) {
        std::mt19937 standard(c.seed);
        MersenneTwister ours(c.seed);
        for (unsigned long long i = 0; i < c.drawnFirst; ++i) ASSERT_EQ(ours(), standard()) << "seed " << c.seed;
        standard.discard(c.skipped);
        ours.discard(c.skipped);
        for (int i = 0; i < 1500; ++i) ASSERT_EQ(ours(), standard()) << "seed " << c.seed << ", skip " << c.skipped << ", draw " << i;
        std::uniform_int_distribution<int> pick(-3, 1000);
        std::uniform_real_distribution<float> share(0.0f, 1.0f);
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(pick(ours), pick(standard));
            ASSERT_EQ(share(ours), share(standard));
        }
    }
}

TEST(MersenneTwisterTest, ReseedingRestartsTheSequence) {
    MersenneTwister generator(9u);
    const auto first = generator();
    generator.discard(5000);
    generator.seed(9u);
    EXPECT_EQ(generator(), first);
}

}  // namespace
