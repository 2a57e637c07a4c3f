/*
 * Feeds made-up frame profiles to the statistics collector and checks the JSON summary: mean, 99th
 * percentile, maximum and the slowest frames.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace {

FrameProfile ProfileWithRender(double ms) {
    FrameProfile profile;
    profile.ms[FrameProfile::Render] = ms;
    profile.ms[FrameProfile::Update] = 1.0;
    return profile;
}

TEST(FrameStatsTest, PhasesGiveMeanP99AndMaxAndTheSlowestFramesAreKeptInOrder) {
    FrameStats stats;
    // 1,000 frames of 2 ms with ten spikes: the 99th percentile lies on the plain frames' side
    // of the spikes, the maximum is the largest spike.
    for (long frame = 1; frame <= 1000; ++frame) {
        const bool spike = frame % 100 == 0;
        stats.Add(frame, ProfileWithRender(spike ? 10.0 + static_cast<double>(frame) / 100.0 : 2.0), spike ? 9 : 3);
    }
    const nlohmann::json summary = stats.Summary();
    EXPECT_EQ(summary["frames"], 1000);
    const auto& render = summary["phases"]["render"];
    // The spikes are 11, 12 and so on up to 20 ms, 155 in all, beside 990 frames of 2 ms.
    EXPECT_NEAR(render["mean"].get<double>(), (990 * 2.0 + 155.0) / 1000.0, 1e-9);
    // Ten spikes are 1% of the frames, so the 99th percentile stays at 2 ms. The 5% margin allows
    // an approximate percentile, while the mean must be almost exact.
    EXPECT_NEAR(render["p99"].get<double>(), 2.0, 2.0 * 0.05);
    EXPECT_DOUBLE_EQ(render["max"].get<double>(), 20.0);
    EXPECT_NEAR(summary["phases"]["update"]["p99"].get<double>(), 1.0, 0.05);
    EXPECT_DOUBLE_EQ(summary["draw_calls"]["max"].get<double>(), 9.0);
    EXPECT_NEAR(summary["draw_calls"]["p99"].get<double>(), 3.0, 0.15);

    const auto& worst = summary["worst_frames"];
    ASSERT_EQ(worst.size(), static_cast<size_t>(FrameStats::WorstFramesKept));
    const long expected[] = {1000, 900, 800, 700, 600};
    for (size_t i = 0; i < worst.size(); ++i) {
        EXPECT_EQ(worst[i]["frame"], expected[i]);
        // The total includes the constant 1 ms of update: frame 1000 has 20 ms of render and 21 in
        // all.
        EXPECT_DOUBLE_EQ(worst[i]["total_ms"].get<double>(), 11.0 + static_cast<double>(expected[i]) / 100.0);
        EXPECT_EQ(worst[i]["draw_calls"], 9);
    }
}

TEST(FrameStatsTest, AnEmptyRunSummarisesToZeros) {
    const nlohmann::json summary = FrameStats().Summary();
    EXPECT_EQ(summary["frames"], 0);
    // With no samples the phase is still listed, and its percentile is 0.
    EXPECT_EQ(summary["phases"]["render"]["p99"], 0.0);
    EXPECT_TRUE(summary["worst_frames"].empty());
}

}  // namespace
