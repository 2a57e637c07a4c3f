/*
 * Checks coroutine tasks as frames resume them, both free-standing and started as routines on a
 * component. Small coroutines count their resumes through references to the test's local
 * variables, and the tests compare those counts after a known number of 0.02 s frames. A routine
 * ends with its host, whereas a free-standing task is held by the test, which reads its value or
 * error.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

class TaskTest : public EngineTest {};

// Never finishes by itself, so only its owner can end it. ticks is a reference kept across waits
// and must outlive the last resume.
Task<void> Count(int& ticks, double seconds, bool realtime) {
    for (;;) {
        if (realtime) co_await WaitForSecondsRealtime(seconds);
        else co_await WaitForSeconds(seconds);
        ++ticks;
    }
}

struct Host : Component {};

TEST_F(TaskTest, RoutinesFollowScaledOrUnscaledTime) {
    Host* host = nullptr;
    LoadScene([&](Scene&) { host = GameObject::Create("host")->AddComponent<Host>(); });
    int scaled = 0, unscaled = 0;
    host->StartCoroutine(Count(scaled, 0.1, false));
    host->StartCoroutine(Count(unscaled, 0.1, true));
    // Two full waits of 0.1 s fit into 0.2 s. With the scale at 0, the next ten frames add two
    // ticks to the unscaled routine only.
    Frames(10);  // 0.2 s
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(unscaled, 2);
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(unscaled, 4);
    Time::SetTimeScale(1.0f);
}

TEST_F(TaskTest, RoutineEndsWithItsObjectAndOnDeactivation) {
    Host* host = nullptr;
    Host* other = nullptr;
    LoadScene([&](Scene&) {
        host = GameObject::Create("host")->AddComponent<Host>();
        other = GameObject::Create("other")->AddComponent<Host>();
    });
    int a = 0, b = 0;
    host->StartCoroutine(Count(a, 0.02, false));
    other->StartCoroutine(Count(b, 0.02, false));
    Frames(2);
    Object::Destroy(&host->gameObject());
    other->gameObject().SetActive(false);
    other->gameObject().SetActive(true);  // reactivating does not revive it
    Frames(5);
    // Both routines ticked twice before this. Destroy is deferred, so a gets a third tick in the
    // next frame, while deactivation ends b's routine at once.
    EXPECT_EQ(a, 3);  // the object lives until the end of the frame that destroyed it
    EXPECT_EQ(b, 2);
    EXPECT_EQ(engine.routines().pendingCount(), 0u);
}

Task<int> Answer(int& steps) {
    co_await NextFrame{};
    ++steps;
    co_await NextFrame{};
    ++steps;
    co_return 42;
}

Task<void> AwaitAnswer(int& steps, int& result) { result = co_await Answer(steps); }

TEST_F(TaskTest, TasksStartAtOnceAndCompleteWithTheirValue) {
    LoadScene([](Scene&) {});
    int steps = 0, result = 0;
    // Runs up to the first wait inside Answer before returning. That is why the first frame
    // already completes a step and the second delivers the 42 through both tasks.
    Task<void> outer = AwaitAnswer(steps, result);
    EXPECT_FALSE(outer.IsCompleted());
    Frames(1);
    EXPECT_EQ(steps, 1);
    Frames(1);
    EXPECT_TRUE(outer.IsCompleted());
    EXPECT_EQ(result, 42);
}

Task<int> Fails() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(TaskTest, ErrorsReachTheAwaiter) {
    LoadScene([](Scene&) {});
    Task<int> failing = Fails();
    Frames(1);
    // The exception is stored in the task and does not escape from Frames; Result throws it again.
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

Task<void> Nested(int& inner) {
    for (;;) {
        co_await NextFrame{};
        ++inner;
    }
}

Task<void> Outer(int& inner) { co_await Nested(inner); }

TEST_F(TaskTest, TasksAwaitedByARoutineEndWithIt) {
    Host* host = nullptr;
    LoadScene([&](Scene&) { host = GameObject::Create("host")->AddComponent<Host>(); });
    int inner = 0;
    RoutineHandle handle = host->StartCoroutine(Outer(inner));
    Frames(3);
    EXPECT_EQ(inner, 3);
    EXPECT_TRUE(handle.IsRunning());
    // Only Outer was started on the host, yet Nested stops counting too, because it is awaited by
    // the routine being stopped.
    host->StopAllCoroutines();
    Frames(3);
    EXPECT_EQ(inner, 3);
    EXPECT_FALSE(handle.IsRunning());
}

// With 0 frames the loop is skipped and the throw comes at the start. The co_await in the body
// still makes this a coroutine, so even then the error lands in the task.
Task<void> FailsAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    throw std::runtime_error("fuse blew");
}

Task<void> AwaitsAFailure() { co_await FailsAfter(1); }

// Nobody awaits a routine, so its error would vanish: it is logged once, naming the object.
TEST_F(TaskTest, ARoutinesErrorIsLoggedOnce) {
    Host* host = nullptr;
    LoadScene([&](Scene&) { host = GameObject::Create("torch")->AddComponent<Host>(); });
    LogCapture log;
    host->StartCoroutine(FailsAfter(0));  // fails before its first wait
    host->StartCoroutine(FailsAfter(2));
    host->StartCoroutine(AwaitsAFailure());  // the inner error passes to the routine, logged there
    Frames(3);
    EXPECT_EQ(log.Count("A routine of 'torch' stopped with an error: fuse blew"), 3);
    EXPECT_EQ(log.lines().size(), 3u);

    Task<void> awaited = FailsAfter(1);  // not a routine: its error is the awaiter's to read
    Frames(2);
    EXPECT_TRUE(awaited.IsFaulted());
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(TaskTest, WaitUntilChecksOncePerFrame) {
    LoadScene([](Scene&) {});
    int checks = 0;
    bool open = false, passed = false;
    // The captures live in the lambda object and not in the coroutine's frame, so gate must stay
    // alive while the task is waiting.
    auto gate = [&]() -> Task<void> {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        passed = true;
    };
    Task<void> task = gate();
    Frames(3);
    // Three checks in three frames also show that the condition is not tested when the wait
    // begins, which would make four.
    EXPECT_EQ(checks, 3);
    open = true;
    Frames(1);
    EXPECT_TRUE(passed);
}

}  // namespace
