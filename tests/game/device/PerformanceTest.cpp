/*
 * Feeds chosen frame times to the engine and checks how the measured frame rate lowers the quality
 * tier. A counter produces a reading each half second, the performance manager adds up the time
 * spent on poor readings, and past five seconds it steps down to Low and notifies listeners such
 * as the quality manager. Play() is the clock of these tests: it converts a frame rate and a
 * duration into RunFrame() calls, so the timing does not depend on the machine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "game/device/FPSCounter.h"
#include "game/device/FPSDisplayer.h"
#include "game/device/GameQualityManager.h"
#include "game/device/PerformanceManager.h"

namespace {

// Tests look for this whole message in the captured log, so it has to match the manager's wording
// exactly.
const char* kPoorPerformance = "PerformanceManager - Poor performance detected. Switching to low quality tier";

// Real frame times chosen by each test; a scene with the run's performance manager.
class PerformanceTest : public ::testing::Test {
protected:
    PerformanceTest() {
        Debug::SetConsoleEnabled(false);
        const int index = engine.scenes().Register("Scene", [this](Scene&) {
            manager = GameObject::Create("PerformanceManager")->AddComponent<PerformanceManager>();
        });
        engine.scenes().LoadNow(index);
    }
    ~PerformanceTest() override { Debug::SetConsoleEnabled(true); }

    // Frames of `frameTime` seconds for `seconds` of real time.
    void Play(float fps, float seconds) {
        // Adding 0.5 rounds to the nearest frame. A product such as 4.9 × 20 can land just under
        // 98 in floating point, and plain truncation would then lose a frame.
        const int frames = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < frames; ++i) engine.RunFrame(1.0f / fps);
    }

    Engine engine;
    PerformanceManager* manager = nullptr;
};

TEST(FPSCounterTest, MeasuresEveryHalfSecondAndMovesTheMedianTowardsTheReading) {
    FPSCounter counter;
    counter.Setup();
    // Nine steps make 0.45 s, short of the first measurement. The two further down reach 0.55 s,
    // so the half second is passed whichever way the sums round.
    for (int i = 0; i < 9; ++i) counter.Step(0.05f);
    EXPECT_FALSE(counter.HasMeasured());
    EXPECT_EQ(counter.FPS(), 0.0f);
    for (int i = 0; i < 2; ++i) counter.Step(0.05f);
    ASSERT_TRUE(counter.HasMeasured());
    EXPECT_NEAR(counter.CurrentFPS(), 20.0f, 1e-3f);
    // The average starts at 0 and has moved a tenth of the way to the reading of 20.
    EXPECT_NEAR(counter.FPSAverage(), 2.0f, 1e-3f);
    // The median creeps: by at most average × learn rate per measurement.
    EXPECT_NEAR(counter.FPSMedian(), 0.1f, 1e-4f);
    // The switch takes effect on the next FPS() call, without another Step().
    counter.ShowMedian = true;
    EXPECT_NEAR(counter.FPS(), 0.1f, 1e-4f);
}

TEST(FPSDisplayerTest, ShowsWholeFramesPerSecond) {
    // 144.5 must become 145, so halves round up; rounding halves to the even number would give
    // 144.
    const std::pair<float, const char*> cases[] = {{59.6f, "60"}, {59.4f, "59"}, {0.0f, "0"}, {144.5f, "145"}};
    for (auto [fps, text] : cases) EXPECT_EQ(FPSDisplayer::Format(fps), text) << fps;
}

TEST_F(PerformanceTest, FiveSecondsBelowTheThresholdAreTolerated_MoreStepDownOnce) {
    LogCapture log;
    int raised = 0;
    manager->OnQualityTierChanged().Add([&] { ++raised; });
    Play(20.0f, 0.5f);  // the first measurement
    // Poor time counts from the first reading, so 4.9 s is still tolerated and the 0.3 s below
    // takes it to 5.2 s.
    Play(20.0f, 4.9f);
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Medium);
    EXPECT_FALSE(log.Contains(kPoorPerformance));
    Play(20.0f, 0.3f);
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Low);
    EXPECT_EQ(log.Count(kPoorPerformance), 1);
    EXPECT_EQ(raised, 1);
    // Compares addresses: the pipeline in use has to be the very asset at index 0, not an equal
    // one.
    EXPECT_EQ(&QualitySettings::renderPipeline(), &QualitySettings::GetRenderPipelineAssetAt(0));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);  // only the pipeline moves
    // Never twice, and never back up.
    Play(20.0f, 10.0f);
    Play(60.0f, 10.0f);
    EXPECT_EQ(log.Count(kPoorPerformance), 1);
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Low);
}

TEST_F(PerformanceTest, OneReadingAtTheThresholdStartsTheCountAgain) {
    Play(20.0f, 0.5f);
    Play(20.0f, 4.0f);
    // 0.5 × 25 rounds to 13 frames of 0.04 s, or 0.52 s, enough for one measurement. Without the
    // restart it causes, the 4.0 s before and 4.5 s after would add up to 8.5 s and lower the
    // tier.
    Play(25.0f, 0.5f);  // one measurement of exactly 25
    Play(20.0f, 4.5f);
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Medium);
    Play(20.0f, 1.5f);
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Low);
}

TEST_F(PerformanceTest, APausedGameIsNotASlowOne) {
    Play(60.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    Play(60.0f, 10.0f);
    // Measured on real time: a pause still draws 60 frames a second.
    EXPECT_NEAR(manager->FPS(), 60.0f, 0.5f);
    Play(20.0f, 10.0f);  // slow frames while paused do not count either
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Medium);
    Time::SetTimeScale(1.0f);
    // Six seconds cover the five tolerated plus the half-second steps in which readings arrive.
    Play(20.0f, 6.0f);
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Low);
}

TEST_F(PerformanceTest, AtTheLowestLevelTheStepDownIsLoggedAndNothingElseChanges) {
    // Level 0 leaves nothing lower to switch to. The tier still becomes Low, but the pipeline
    // stays and listeners are not called.
    QualitySettings::SetQualityLevel(0);
    const RenderPipelineAsset* before = &QualitySettings::renderPipeline();
    LogCapture log;
    int raised = 0;
    manager->OnQualityTierChanged().Add([&] { ++raised; });
    Play(10.0f, 7.0f);
    EXPECT_TRUE(log.Contains(kPoorPerformance));
    EXPECT_TRUE(log.Contains(
        "PerformanceManager - Unable to decrease quality. The game is still using the lowest available quality level"));
    EXPECT_EQ(manager->GetQualityTier(), QualityTier::Low);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(&QualitySettings::renderPipeline(), before);
}

TEST_F(PerformanceTest, TheQualityManagerAppliesTheLowProfileAndTheRunReportsTheTier) {
    const auto report = std::filesystem::temp_directory_path() / ("meltpaint-quality-" + std::to_string(::getpid()));
    ASSERT_TRUE(Report::Open(report));
    auto medium = std::make_shared<GameQualityProfile>();
    auto low = std::make_shared<GameQualityProfile>();
    // The low profile alone gets a time step of its own, so the change from 0.3333333 to 0.1 shows
    // which profile was applied.
    low->MaximumAllowedTimestep = 0.1f;
    GameObject::Create("GameQualityManager")->AddComponent<GameQualityManager>(medium, low);
    Play(20.0f, 1.0f);
    EXPECT_NEAR(Time::maximumDeltaTime(), 0.3333333f, 1e-6f);
    Play(20.0f, 5.5f);
    EXPECT_NEAR(Time::maximumDeltaTime(), 0.1f, 1e-6f);
    // Closed before reading, so the lines are in the file.
    Report::Close();
    std::ifstream in(report);
    int qualityLines = 0;
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        if (json["kind"] != "quality") continue;
        ++qualityLines;
        EXPECT_EQ(json["tier"], "Low");
    }
    // A single line means that starting on Medium is not reported, only the step down.
    EXPECT_EQ(qualityLines, 1);
    std::filesystem::remove(report);
}

TEST_F(PerformanceTest, AMissingProfileIsLoggedAndTheTimeStepKept) {
    LogCapture log;
    // Differs from the 0.3333333 seen in the test above, so a time step replaced by a default
    // would be noticed.
    Time::SetMaximumDeltaTime(0.25f);
    GameObject::Create("GameQualityManager")->AddComponent<GameQualityManager>(nullptr, nullptr);
    Play(20.0f, 0.1f);
    EXPECT_TRUE(log.Contains("Trying to set a quality tier without a corresponding quality profile"));
    EXPECT_EQ(Time::maximumDeltaTime(), 0.25f);
}

}  // namespace
