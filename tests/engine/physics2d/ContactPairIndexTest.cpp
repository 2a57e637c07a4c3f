#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "engine/physics2d/ContactPairIndex.h"

namespace {

// Keys made as the contact listener makes them, from two small collider ids, so that runs of
// neighbouring homes form and erasing has to shift them back correctly.
TEST(ContactPairIndexTest, AgreesWithAPlainMapThroughGrowthAndErasure) {
    ContactPairIndex index;
    std::unordered_map<uint64_t, uint32_t> expected;
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> id(1, 300);
    for (int step = 0; step < 200000; ++step) {
        const uint32_t a = id(random), b = id(random);
        const uint64_t key = (static_cast<uint64_t>(std::max(a, b)) << 32) | std::min(a, b);
        const auto found = expected.find(key);
        ASSERT_EQ(index.Find(key), found == expected.end() ? ContactPairIndex::None : found->second) << "step " << step;
        if (found == expected.end()) {
            index.Insert(key, static_cast<uint32_t>(step));
            expected.emplace(key, static_cast<uint32_t>(step));
        } else if (random() % 2 == 0) {
            index.Erase(key);
            expected.erase(found);
        }
        ASSERT_EQ(index.size(), expected.size());
    }
    for (const auto& [key, slot] : expected) EXPECT_EQ(index.Find(key), slot);
    index.Erase(12345);  // absent: nothing happens
    EXPECT_EQ(index.size(), expected.size());
}

}  // namespace
