/*
 * Tests the life of a single tween: start, steps, loops, delay, pause, completion and kill. Most
 * tests tween a float held in a Value, advance the fixture's engine by frames of 0.02 s and
 * compare the float with a value worked out from duration and ease. Counters and string logs
 * record which callbacks fired and in what order. The last test works without an engine and so
 * does not use the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

// A float to tween and what was seen of it.
struct Value {
    float x = 0.0f;
    Tween To(float end, float duration) {
        // Both lambdas hold this object's address, so a Value must stay where it is and outlive
        // its tween. A copy would have its own x, which the tween does not touch.
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
};

TEST_F(TweenTest, ReachesItsEndOnTheFrameItsDurationSaysThenEnds) {
    Value v;
    int completed = 0;
    Tween tween = v.To(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // 25 frames are 0.5 s, half of the duration. The 25 after them land on the end, and the last 5
    // show that completion is not reported again.
    Frames(25);
    EXPECT_NEAR(v.x, 5.0f, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(25);
    EXPECT_FLOAT_EQ(v.x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive()) << "auto-killed once complete";
    Frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Value v;
    // The returned handle is dropped and the tween still runs. OutQuad at half time is 1 - 0.5 *
    // 0.5 = 0.75, where a linear tween would show 0.5.
    v.To(1.0f, 1.0f);
    Frames(25);
    EXPECT_NEAR(v.x, 0.75f, 1e-4f);
}

TEST_F(TweenTest, YoyoGoesThereAndBackAndCountsEachLeg) {
    Value v;
    int steps = 0, completed = 0;
    v.To(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completed;
    });
    Frames(25);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_EQ(steps, 1);
    // 12 frames are 0.24 s into the second leg of 0.5 s, so x is 1 - 0.48 = 0.52.
    Frames(12);
    EXPECT_NEAR(v.x, 0.52f, 1e-4f) << "on the way back";
    Frames(13);
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EasedYoyoRetracesTheSameCurveBackwards) {
    Value v;
    v.To(1.0f, 0.5f).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Yoyo);
    Frames(5);
    const float forward = v.x;  // 0.1 s into the first leg
    Frames(40);                 // 0.1 s before the end of the second leg
    // OutSine is not symmetrical, which makes the direction visible. Retracing gives its value at
    // progress 0.2, about 0.309, while easing the way back afresh would give 1 - 0.951 = 0.049.
    EXPECT_NEAR(v.x, forward, 1e-4f);
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    Value restart, incremental;
    restart.To(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3);
    incremental.To(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Frames(15);  // half of the second loop
    // At 0.3 s both are half way through loop two. Restart begins again from 0, while Incremental
    // adds the 1 gained in loop one.
    EXPECT_NEAR(restart.x, 0.5f, 1e-4f);
    EXPECT_NEAR(incremental.x, 1.5f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(restart.x, 1.0f);
    EXPECT_FLOAT_EQ(incremental.x, 3.0f);
}

TEST_F(TweenTest, ForeverLoopsUntilKilledAndCompleteStopsAtTheEndOfTheLoop) {
    Value v;
    int completed = 0;
    Tween tween = v.To(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(500);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
    Frames(15);  // 0.1 s into the 52nd leg, a backward one: at 0.5
    EXPECT_NEAR(v.x, 0.5f, 1e-3f);
    // A tween without end has no final value to jump to, so Complete finishes the leg in progress.
    // An even-numbered leg runs backwards and therefore ends at 0.
    tween.Complete();
    EXPECT_FLOAT_EQ(v.x, 0.0f) << "the backward leg finished";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    Value v;
    int started = 0;
    v.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
    Frames(20);
    EXPECT_EQ(started, 0);
    // Had the start value been read when the tween was made, x would be 5 at half time, not 8.
    v.x = 6.0f;  // moved by someone else during the delay
    Frames(5);
    EXPECT_EQ(started, 1);
    Frames(25);
    EXPECT_NEAR(v.x, 8.0f, 1e-4f) << "half way from 6 to 10";
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    // The brace sets x, so the relative end is 3 + 2 = 5.
    Value v{3.0f};
    v.To(2.0f, 0.2f).SetRelative();
    Frames(10);
    EXPECT_FLOAT_EQ(v.x, 5.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    Value scaled, unscaled;
    scaled.To(1.0f, 0.2f);
    unscaled.To(1.0f, 0.2f).SetUpdate(true);
    // The fixture's destructor sets the scale back to 1, so the stopped time does not carry over
    // into the next test.
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(scaled.x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.x, 1.0f);
}

TEST_F(TweenTest, KillEndsAtOnceCompletingOnlyWhenAsked) {
    Value a, b;
    std::vector<std::string> log;
    Tween first = a.To(1.0f, 1.0f).OnComplete([&] { log.push_back("a complete"); }).OnKill([&] { log.push_back("a kill"); });
    Tween second = b.To(1.0f, 1.0f).OnComplete([&] { log.push_back("b complete"); }).OnKill([&] { log.push_back("b kill"); });
    Frames(10);
    const float stoppedAt = a.x;
    first.Kill();
    // Kill(true) jumps to the end value first, so the complete callback runs before the kill
    // callback. The plain Kill above leaves a.x where it was and reports no completion.
    second.Kill(true);
    Frames(10);
    EXPECT_FLOAT_EQ(a.x, stoppedAt);
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FALSE(first.IsActive());
    first.Restart();  // a dead handle ignores everything
    first.SetLoops(3).Complete();
    EXPECT_FLOAT_EQ(a.x, stoppedAt);
}

TEST_F(TweenTest, PauseRewindAndRestartWithAutoKillOff) {
    Value v;
    int starts = 0;
    // With auto-kill off the finished tween stays active, which Rewind and Restart below depend
    // on.
    Tween tween = v.To(1.0f, 0.2f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; });
    Frames(5);
    tween.Pause();
    Frames(5);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(10);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive()) << "stays for a restart";
    tween.Rewind();
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(v.x, 0.0f) << "a rewound tween waits";
    tween.Restart();
    Frames(5);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    // OnStart belongs to the tween's first start, so Restart does not fire it again.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, KillById) {
    Value a, b, c;
    a.To(1.0f, 1.0f).SetId("pulse");
    b.To(1.0f, 1.0f).SetId(7);
    c.To(1.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill("pulse"), 1);
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill("7"), 0) << "an int id is not its text";
    Frames(5);
    // Both were killed before their first frame, so the values are compared exactly with the
    // untouched 0.
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_EQ(b.x, 0.0f);
    EXPECT_GT(c.x, 0.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndMakeTweens) {
    Value v, chained;
    // Declared ahead of the tween so that the lambda can capture the handle by reference. It is
    // filled in by the assignment, before any frame calls the lambda.
    Tween self;
    self = v.To(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        if (v.x > 0.1f) self.Kill(true);  // completes from inside its own step
    });
    Tween later = chained.To(1.0f, 0.2f).OnComplete([&] { chained.To(5.0f, 0.2f); });
    Frames(10);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(chained.x, 1.0f) << "the tween made in a callback runs from the next frame";
    Frames(10);
    EXPECT_FLOAT_EQ(chained.x, 5.0f);
}

TEST_F(TweenTest, IntegersAndVectors) {
    int n = 0;
    std::vector<int> seen;
    Tween::To([&] { return n; }, [&](int v) { n = v; seen.push_back(v); }, 3, 0.1f).SetEase(Ease::Linear);
    glm::vec3 p{0.0f};
    Tween::To([&] { return p; }, [&](glm::vec3 v) { p = v; }, glm::vec3(2, 4, 6), 0.1f).SetEase(Ease::Linear);
    Frames(5);
    // The raw values are 0.6, 1.2, 1.8, 2.4 and 3. Cutting off the fraction would give 0, 1, 1, 2,
    // 3. The setter is called each frame, even when the whole number has not changed.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3})) << "rounded to whole numbers";
    EXPECT_EQ(p, glm::vec3(2, 4, 6));
}

TEST(TweenWithoutEngineTest, IsInactiveAndSaysWhy) {
    // There is no fixture here, so the test silences the console itself and must switch it on
    // again at the end.
    Debug::SetConsoleEnabled(false);
    LogCapture log;
    float x = 0.0f;
    Tween tween = Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetLoops(2);
    EXPECT_FALSE(tween.IsActive());
    // To still returns a handle when no engine exists. SetLoops and Complete can be called on it,
    // and x stays at 0.
    tween.Complete();
    EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("no Engine"));
    EXPECT_EQ(Tweens::KillAll(), 0);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
