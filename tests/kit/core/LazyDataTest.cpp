/*
 * Checks LazyData, a value that is loading, failed, present or empty, and the task helpers that
 * turn failures into empty results. Small coroutines stand in for slow work: they wait a given
 * number of frames and then return or throw. Running frames by hand shows exactly when a waiting
 * task completes. The common rule is that a failure reaches the waiter as the empty value and not
 * as an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kit/core/LazyData.h"
#include "kit/core/TaskExtensions.h"
#include "tests/engine/core/EngineFixture.h"

using namespace TremoGameKit::Core;
using namespace TremoGameKit::Extensions;

namespace {

class LazyDataTest : public EngineTest {};

std::exception_ptr Failure() { return std::make_exception_ptr(std::runtime_error("no network")); }

// The value is taken by copy, so it lives in the coroutine's own frame while frames pass. With 0
// frames it finishes without waiting.
Task<std::string> ProduceAfter(int frames, std::string value) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    co_return value;
}

// The exception is stored in the task and does not leave the call. FailAfter(0) throws before any
// wait, so its task has already failed when the call returns.
Task<std::string> FailAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    throw std::runtime_error("backend down");
}

// An error or a loading state is not empty; a null value is, even when given through Data. The
// bool constructor means loading for true and empty for false.
TEST_F(LazyDataTest, StatesAndEmptiness) {
    struct Case {
        const char* name;
        LazyData<const char*> data;
        bool loading, error, empty;
    };
    const Case cases[] = {
        {"loading", LazyData<const char*>::Loading(), true, false, false},
        {"error", LazyData<const char*>::Error(Failure()), false, true, false},
        {"data", LazyData<const char*>::Data("x"), false, false, false},
        {"data of none", LazyData<const char*>::Data(nullptr), false, false, true},
        {"empty", LazyData<const char*>::Empty(), false, false, true},
        {"flag true", LazyData<const char*>(true), true, false, false},
        {"flag false", LazyData<const char*>(false), false, false, true},
        {"no argument", LazyData<const char*>(), false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.data.IsLoading(), c.loading) << c.name;
        EXPECT_EQ(c.data.Exception() != nullptr, c.error) << c.name;
        EXPECT_EQ(c.data.isEmpty(), c.empty) << c.name;
    }
    EXPECT_TRUE(LazyData<int>::Empty().isEmpty());
    // Zero is a real value for an int, so it must not be taken for empty.
    EXPECT_FALSE(LazyData<int>::Data(0).isEmpty());
}

// Data, error and empty are final states, so the wait is over at once and no frame is needed.
TEST_F(LazyDataTest, SettledValuesCompleteAtOnce) {
    auto data = LazyData<std::string>::Data("picture").AwaitDataOrNull();
    ASSERT_TRUE(data.IsCompleted());
    EXPECT_EQ(data.Result(), "picture");
    for (auto lazy : {LazyData<std::string>::Error(Failure()), LazyData<std::string>::Empty()}) {
        auto waited = lazy.AwaitDataOrNull();
        ASSERT_TRUE(waited.IsCompleted());
        EXPECT_EQ(waited.Result(), "");
    }
}

TEST_F(LazyDataTest, LoadingFromAProducerResolvesWhenItFinishes) {
    LoadScene([](Scene&) {});
    auto lazy = LazyData<std::string>::Loading(ProduceAfter(2, "board"));
    EXPECT_TRUE(lazy.IsLoading());
    auto waited = lazy.AwaitDataOrNull();
    Frames(1);
    // The producer waits two frames, so after the first one the waiter must still be pending. It
    // completes in the same frame as the producer.
    EXPECT_FALSE(waited.IsCompleted());
    Frames(1);
    ASSERT_TRUE(waited.IsCompleted());
    EXPECT_EQ(waited.Result(), "board");

    auto failing = LazyData<std::string>::Loading(FailAfter(1)).AwaitDataOrNull();
    Frames(2);
    ASSERT_TRUE(failing.IsCompleted());
    // The producer threw, but the waiting task ends normally with an empty string.
    EXPECT_FALSE(failing.IsFaulted());
    EXPECT_EQ(failing.Result(), "");
}

// Nothing can ever settle this state, so the wait stays open; a caller must not count on it
// ending.
TEST_F(LazyDataTest, LoadingWithoutProducerKeepsWaiting) {
    LoadScene([](Scene&) {});
    auto waited = LazyData<std::string>::Loading().AwaitDataOrNull();
    Frames(5);
    EXPECT_FALSE(waited.IsCompleted());
}

TEST_F(LazyDataTest, CatchToNullGivesTheResultOrTheEmptyValue) {
    LoadScene([](Scene&) {});
    auto ok = TaskExtensions::CatchToNull(ProduceAfter(1, "fine"));
    auto failed = TaskExtensions::CatchToNull(FailAfter(1));
    auto failedAtOnce = TaskExtensions::CatchToNull(FailAfter(0));
    // Checked before any frame runs: a task that has already failed is converted during the call.
    ASSERT_TRUE(failedAtOnce.IsCompleted());
    EXPECT_EQ(failedAtOnce.Result(), "");
    Frames(1);
    EXPECT_EQ(ok.Result(), "fine");
    EXPECT_FALSE(failed.IsFaulted());
    EXPECT_EQ(failed.Result(), "");
}

// Catch is given a task that fails later and one that has failed already. Neither may throw into
// the frame loop or write to the log.
TEST_F(LazyDataTest, CatchDropsTheFailureQuietly) {
    LoadScene([](Scene&) {});
    LogCapture capture;
    auto failing = FailAfter(1);
    TaskExtensions::Catch(failing);
    TaskExtensions::Catch(FailAfter(0));
    EXPECT_NO_THROW(Frames(2));
    // The failure is silenced, not erased: the task itself still reports it.
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
