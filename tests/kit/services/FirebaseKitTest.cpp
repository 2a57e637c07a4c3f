/*
 * Follows analytics events through the start-up of the Firebase kit, using the journal as the
 * record of what was sent. Events logged before the start-up ends wait in a bounded queue; success
 * sends them in order, and failure drops them with a single log line. Start creates the kit,
 * optionally with a dependency check that fails, and the tests then run frames to let the start-up
 * finish. The queue and its state are static, which matters when one test goes through several
 * start-ups.
 */
#include <stdexcept>

#include "ServicesFixture.h"
#include "kit/services/FirebaseKit.h"

namespace {

using namespace TremoGameKit::Firebase;
using TremoGameKit::Analytics::AnalyticsKit;
using TremoGameKit::Analytics::AnalyticsParameter;

// Suspends for a frame before answering, so the failure arrives while the start-up is pending and
// not inside the call that began it.
Task<DependencyStatus> Missing() {
    co_await NextFrame{};
    co_return DependencyStatus::UnavailableMissing;
}

Task<DependencyStatus> Throws() {
    co_await NextFrame{};
    throw std::runtime_error("no back end");
}

class FirebaseKitTest : public ServicesTest {
protected:
    FirebaseKit* Start(FirebaseKit::DependencyCheck check = {}) {
        FirebaseKit* kit = nullptr;
        Build([&](Scene&) { kit = GameObject::Create("FirebaseKit")->AddComponent<FirebaseKit>(std::move(check)); });
        return kit;
    }
};

TEST_F(FirebaseKitTest, EventsLoggedBeforeTheStartUpGoOutOnceItIsDone_InOrder_LaterOnesAtOnce) {
    AnalyticsKit::LogEvent("first");
    AnalyticsKit::LogEvent("second");
    EXPECT_EQ(AnalyticsKit::pendingCount(), 2u);
    FirebaseKit* kit = Start();
    bool waited = false;
    // The lambda is kept in a named variable because the coroutine reaches its captures through
    // the closure object. Calling a temporary would leave it using a destroyed closure after the
    // first suspension.
    auto wait = [&]() -> Task<void> {
        co_await FirebaseKit::WaitInitialization();
        waited = true;
    };
    auto task = wait();
    EXPECT_FALSE(waited);
    EXPECT_TRUE(BackendNames().empty());
    Frames(3);
    EXPECT_TRUE(kit->IsReady());
    EXPECT_TRUE(waited);
    AnalyticsKit::LogEvent("third");  // sent in the caller's frame
    EXPECT_EQ(BackendNames(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(AnalyticsKit::pendingCount(), 0u);
}

TEST_F(FirebaseKitTest, TheDebugLogNamesEachEventOnlyWhenEnabled) {
    Start();
    Frames(3);
    LogCapture log;
    AnalyticsKit::LogEvent("quiet");
    EXPECT_TRUE(log.lines().empty());
    AnalyticsKit::DebugLogEnabled = true;
    AnalyticsKit::LogEvent("loud");
    // The null entry must be skipped, both in the log line and in the journal. The log writes 0.5
    // with six decimals, while the journal keeps it as a number.
    AnalyticsKit::LogEvent("with_parameters", {std::make_shared<AnalyticsParameter::String>("skin", "gold"), nullptr,
                                               std::make_shared<AnalyticsParameter::Long>("level", 12),
                                               std::make_shared<AnalyticsParameter::Double>("share", 0.5)});
    EXPECT_TRUE(log.Contains("Firebase Analytics - Event: loud"));
    EXPECT_TRUE(log.Contains("Firebase Analytics - Event: with_parameters, Parameters: [skin=gold, level=12, share=0.500000]"));
    const auto last = Journal().back();
    EXPECT_EQ(last["params"], (nlohmann::json{{"skin", "gold"}, {"level", 12}, {"share", 0.5}}));
}

TEST_F(FirebaseKitTest, AFailedStartUpIsLogged_WaitsNeverEnd_EventsAreDroppedWithOneLine) {
    struct Case {
        FirebaseKit::DependencyCheck check;
        const char* message;
    };
    const Case cases[] = {{&Missing, "Could not resolve all Firebase dependencies: UnavailableMissing"},
                          {&Throws, "Could not resolve all Firebase dependencies"}};
    for (const Case& c : cases) {
        // Clears the static state left by the previous case; otherwise its failed start-up would
        // carry over into this one.
        AnalyticsKit::Reset();
        LogCapture log;
        AnalyticsKit::LogEvent("before");
        FirebaseKit* kit = Start(c.check);
        bool waited = false;
        auto wait = [&]() -> Task<void> {
            co_await FirebaseKit::WaitInitialization();
            waited = true;
        };
        auto task = wait();
        Frames(5);
        AnalyticsKit::LogEvent("after");
        Frames(2);
        EXPECT_TRUE(kit->error) << c.message;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_FALSE(waited);
        EXPECT_TRUE(BackendNames().empty());
        EXPECT_EQ(AnalyticsKit::pendingCount(), 0u);
        // Two events are lost, one queued before the failure and one logged after it, but the
        // notice appears once and not per event.
        EXPECT_EQ(log.Count("Firebase Analytics - the start-up failed; analytics events of this run are dropped"), 1);
        // Destroyed at once, without waiting for a frame, so that the next case starts its own kit
        // with no earlier one present.
        Object::DestroyImmediate(&kit->gameObject());
    }
}

TEST_F(FirebaseKitTest, TheWaitingQueueIsBounded_TheOldestGoFirst) {
    LogCapture log;
    // Ten more than fit: e0 to e9 are pushed out, so the first event sent is e10. The ten losses
    // produce one log line in total.
    for (size_t i = 0; i < AnalyticsKit::kPendingAtMost + 10; ++i) {
        std::string name = "e";
        name += std::to_string(i);
        AnalyticsKit::LogEvent(name);
    }
    EXPECT_EQ(AnalyticsKit::pendingCount(), AnalyticsKit::kPendingAtMost);
    EXPECT_EQ(log.lines().size(), 1u);
    Start();
    Frames(3);
    const auto names = BackendNames();
    ASSERT_EQ(names.size(), AnalyticsKit::kPendingAtMost);
    EXPECT_EQ(names.front(), "e10");
}

}  // namespace
