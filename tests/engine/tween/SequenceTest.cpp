/*
 * Drives sequences through the fixture's engine and checks when their nested tweens and callbacks
 * take effect. Each test builds a timeline, advances it by frames of 0.02 s or finishes it with
 * Complete, then compares floats or a log of strings with what the timeline predicts. The last
 * test covers the calls a sequence turns down, which are reported in the log and leave the
 * timeline as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using Log = std::vector<std::string>;

// Builds the tween the tests nest. Linear easing keeps the expected values simple fractions of the
// duration. The float is captured by reference, so it must outlive every step of the tween.
Tween Linear(float& x, float end, float duration) {
    return Tween::To([&x] { return x; }, [&x](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
}

TEST_F(TweenTest, SequenceRunsCallbacksAroundAnIntervalInOrder) {
    Log log;
    Sequence::Create()
        .AppendCallback([&] { log.push_back("started"); })
        .AppendInterval(3.0f)
        .AppendCallback([&] { log.push_back("game"); });
    Frames(1);
    EXPECT_EQ(log, Log{"started"}) << "a callback at the start runs on the first step";
    // These 145 frames bring the time to 2.92 s, short of the interval's end. The next 5 reach
    // 3.02 s and pass it.
    Seconds(2.9f);
    EXPECT_EQ(log, Log{"started"});
    Seconds(0.1f);
    EXPECT_EQ(log, (Log{"started", "game"}));
    Seconds(1.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, OneLongStepStillRunsEverythingInTimelineOrder) {
    Log log;
    float x = 0.0f;
    Sequence sequence = Sequence::Create();
    // The timeline is "a" at 0, the tween from 0 to 0.05, the interval up to 0.15, then "b". The
    // callback inserted at 0.02 does not move the end, so the interval still starts at 0.05.
    sequence.AppendCallback([&] { log.push_back("a"); })
        .Append(Linear(x, 1.0f, 0.05f).OnComplete([&] { log.push_back("tween " + std::to_string(int(x))); }))
        .InsertCallback(0.02f, [&] { log.push_back("at 0.02 x is " + std::to_string(int(x * 10 + 0.5f)) + "/10"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { log.push_back("b"); });
    sequence.OnComplete([&] { log.push_back("done"); });
    // Covers the whole 0.15 s in one step, before any frame has run. Nested tweens must still be
    // brought to each callback's own time: at 0.02 of 0.05 x is 0.4, logged as 4/10, not 0 or 1.
    sequence.Complete();
    EXPECT_EQ(log, (Log{"a", "at 0.02 x is 4/10", "tween 1", "b", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, NestedTweensStartWhenReachedSoTheyChainOnOneProperty) {
    // Pop-in: from nothing up to size, then a second tween that must start from that size.
    float scale = 0.0f;
    // Both tweens are built while scale is 0. Had the second taken its start value then, it would
    // end at 0.5 instead of 1.5.
    Sequence::Create().Append(Linear(scale, 1.0f, 0.2f)).Append(Linear(scale, 0.5f, 0.2f).SetRelative());
    Frames(5);
    EXPECT_NEAR(scale, 0.5f, 1e-4f);
    Frames(10);
    EXPECT_NEAR(scale, 1.25f, 1e-4f) << "the relative tween starts from 1, where the first ended";
    Frames(5);
    EXPECT_FLOAT_EQ(scale, 1.5f);
}

TEST_F(TweenTest, JoinInsertAndPrependPlaceTweensInTime) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(a, 1.0f, 0.2f))
        .Join(Linear(b, 1.0f, 0.2f))       // with a, 0..0.2
        .Insert(0.4f, Linear(c, 1.0f, 0.2f))
        .Prepend(Linear(d, 1.0f, 0.1f));   // everything else moves 0.1 later
    // Before the prepend, c ends at 0.4 + 0.2 = 0.6, and d adds 0.1. So a and b run from 0.1 to
    // 0.3 and c from 0.5 to 0.7, which the 35 frames below just reach.
    EXPECT_NEAR(sequence.Duration(), 0.7f, 1e-6f);
    Frames(5);  // 0.1: d done, a and b about to start
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    Frames(5);  // 0.2
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(25);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST_F(TweenTest, PrependIntervalDelaysEverything) {
    float x = 0.0f;
    // The interval goes in front although it is added last, so x moves from 0.2 to 0.4 s and is
    // half way at frame 15.
    Sequence::Create().Append(Linear(x, 1.0f, 0.2f)).PrependInterval(0.2f);
    Frames(10);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Frames(5);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, LoopingSequencesReplayTheirCallbacks) {
    Log log;
    float x = 0.0f;
    Sequence restart = Sequence::Create();
    restart.AppendCallback([&] { log.push_back("start"); }).AppendInterval(0.1f).SetLoops(3);
    Sequence yoyo = Sequence::Create();
    yoyo.Append(Linear(x, 1.0f, 0.2f)).SetLoops(2, LoopType::Yoyo);
    Frames(5);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Frames(10);
    // Frame 15 is 0.3 s, the end of the third and last loop. Reaching it must not log a fourth
    // "start".
    EXPECT_EQ(log, (Log{"start", "start", "start"}));
    EXPECT_NEAR(x, 0.5f, 1e-4f) << "the second leg plays the nested tween backwards";
    Frames(5);
    EXPECT_FLOAT_EQ(x, 0.0f);
}

TEST_F(TweenTest, SequencesRefuseWhatWouldBreakThem) {
    LogCapture log;
    float x = 0.0f, y = 0.0f;
    Tween inner = Linear(x, 1.0f, 0.2f);
    Tween forever = Linear(y, 1.0f, 0.2f).SetLoops(-1);
    Sequence sequence = Sequence::Create();
    // The first Append is accepted and the second refused. With outer.Append(inner) below, that
    // makes the two "already in a sequence" messages counted further down.
    sequence.Append(inner).Append(inner);  // a tween belongs to one place
    sequence.Append(sequence);
    sequence.Append(forever);
    Sequence outer = Sequence::Create();
    outer.Append(inner);
    outer.Append(sequence);
    sequence.AppendInterval(1.0f);  // its place in `outer` is already fixed
    EXPECT_EQ(log.Count("Sequence Append ignored: the tween is already in a sequence"), 2);
    EXPECT_TRUE(log.Contains("Sequence Append ignored: a sequence cannot hold itself"));
    EXPECT_TRUE(log.Contains("Sequence Append ignored: a tween looping for ever has no end to sequence after"));
    EXPECT_TRUE(log.Contains("Sequence AppendInterval ignored: the sequence is inside another one"));
    inner.Kill();
    EXPECT_TRUE(log.Contains("Tween Kill ignored: the tween is run by its sequence"));
    Frames(1);
    outer.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains("Sequence AppendInterval ignored: the sequence has already started"));
    Frames(10);
    // The 11 frames cover the 0.2 s of inner, so reaching 1 also shows that the refused Kill left
    // it running.
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_TRUE(forever.IsActive()) << "refused, it runs on its own";
    outer.Kill();
    EXPECT_FALSE(inner.IsActive()) << "a nested tween goes with its sequence";
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
