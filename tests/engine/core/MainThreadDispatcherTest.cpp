#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadDispatcher.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

class MainThreadDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([](Scene&) {});
        MainThreadDispatcher::Drain();  // nothing left over from another test
    }
};

// SDK stand-ins call back from their own threads: the work must run on the main thread, in each
// thread's order, and only when the frame drains it.
TEST_F(MainThreadDispatcherTest, WorkFromManyThreadsRunsOnTheMainThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    int offMainThread = 0;
    std::atomic<bool> go{false};

    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kPerThread; ++i)
                MainThreadDispatcher::Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    seen[t].push_back(i);
                });
        });
    }
    go = true;
    // Frames run while the producers are still queueing.
    while (MainThreadDispatcher::pending() == 0) std::this_thread::yield();
    Frames(3);
    for (auto& producer : producers) producer.join();
    Frames(1);

    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(MainThreadDispatcher::pending(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST_F(MainThreadDispatcherTest, WorkQueuedWhileDrainingWaitsForTheNextFrame) {
    std::vector<std::string> calls;
    MainThreadDispatcher::Enqueue([&] {
        calls.push_back("first");
        MainThreadDispatcher::Enqueue([&] { calls.push_back("queued by first"); });
    });
    EXPECT_TRUE(calls.empty());  // nothing runs at Enqueue
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "queued by first"}));
}

}  // namespace
