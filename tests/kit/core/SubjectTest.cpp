/*
 * Fixes the delivery rules of the subjects: what is replayed to a late subscriber, in which order
 * values arrive, and what completion, disposal and exceptions leave behind. Observers append short
 * marks such as "a1" to a log, so one comparison checks receiver, value and order together. Much
 * of the care goes into re-entrant use, where a callback submits, subscribes or disposes while the
 * subject is still walking its observers. Submitting stores the value before delivering it, which
 * several of the expected orders rest on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "kit/core/BehaviorSubject.h"
#include "kit/core/PublishSubject.h"

using namespace TremoGameKit::Core;

namespace {

using Log = std::vector<std::string>;

// Builds a callback that logs the tag followed by the value, so "a" and 7 give "a7". The log is
// captured by reference and must outlive the subscription's use; the tag is copied.
auto Record(Log& log, const std::string& who) {
    return [&log, who](int value) { log.push_back(who + std::to_string(value)); };
}

TEST(SubjectTest, ReplayBoundMustNotBeNegative) {
    EXPECT_NO_THROW(PublishSubject<int>(0));
    // A try block instead of EXPECT_THROW, because the message text is checked as well as the
    // type.
    try {
        PublishSubject<int> subject(-1);
        FAIL() << "a negative bound was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "replay must be a positive int");
    }
}

TEST(SubjectTest, WhatALateSubscriberReceives) {
    struct Case {
        int replay;
        std::vector<int> submitted;
        Log atSubscription;
    };
    // The bound keeps the newest values and replays them oldest first: with bound 2, submitting 1,
    // 2, 3 leaves 2 and 3. A bound above the number submitted, such as 5 for two values, replays
    // what there is.
    const Case cases[] = {
        {0, {1, 2, 3}, {}},
        {1, {1, 2, 3}, {"s3"}},
        {2, {1, 2, 3}, {"s2", "s3"}},
        {5, {1, 2}, {"s1", "s2"}},
    };
    for (const Case& c : cases) {
        PublishSubject<int> subject(c.replay);
        for (int v : c.submitted) subject.Submit(v);
        Log log;
        auto observer = subject.Subscribe(Record(log, "s"));
        EXPECT_EQ(log, c.atSubscription) << "replay " << c.replay;
        subject.Submit(9);
        EXPECT_EQ(log.back(), "s9") << "replay " << c.replay;
    }
}

TEST(SubjectTest, BehaviorSubjectHoldsTheCurrentValue) {
    BehaviorSubject<int> subject(5);
    Log log;
    auto observer = subject.Subscribe(Record(log, "a"));
    EXPECT_EQ(log, Log{"a5"});
    subject.Submit(7);
    EXPECT_EQ(subject.Value(), 7);
    Log late;
    auto lateObserver = subject.Subscribe(Record(late, "b"));
    EXPECT_EQ(late, Log{"b7"});  // the buffer holds 7 alone

    IBehaviorSubject<int>& readSide = subject;
    EXPECT_EQ(readSide.Value(), 7);
}

// On value 1 the first observer disposes the second, yet "b1" is still logged because the running
// delivery is not cut short. On value 2 the second is gone, leaving "a2" alone.
TEST(SubjectTest, DisposingDuringSubmitTakesEffectFromTheNextValue) {
    PublishSubject<int> subject(0);
    Log log;
    std::shared_ptr<Observer<int>> b;
    auto a = subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (b) b->Dispose();
    });
    b = subject.Subscribe(Record(log, "b"));
    subject.Submit(1);
    subject.Submit(2);
    EXPECT_EQ(log, (Log{"a1", "b1", "a2"}));
}

TEST(SubjectTest, SubscribingDuringSubmitDeliversOnceThroughTheReplay) {
    BehaviorSubject<int> subject(0);
    Log log;
    std::shared_ptr<Observer<int>> c;
    auto a = subject.Subscribe([&](int v) {
        // Subscribing to a subject that holds 0 calls this at once with 0, so the check for 1
        // delays the inner subscription until Submit(1). By then the buffer holds 1: c gets it
        // through its replay, and the running delivery must not hand it over a second time.
        if (v == 1 && !c) c = subject.Subscribe(Record(log, "c"));
    });
    subject.Submit(1);
    EXPECT_EQ(log, Log{"c1"});
    subject.Submit(2);
    EXPECT_EQ(log, (Log{"c1", "c2"}));
}

TEST(SubjectTest, NestedSubmitReachesEveryoneBeforeTheOuterGoesOn) {
    PublishSubject<int> subject(0);
    Log log;
    auto a = subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // The check for 1 ends the recursion. Value 2 runs through both observers before the outer
        // call goes on to b, so b sees 2 and then 1: callers that submit from a callback cannot
        // count on later observers seeing values in order.
        if (v == 1) subject.Submit(2);
    });
    auto b = subject.Subscribe(Record(log, "b"));
    subject.Submit(1);
    EXPECT_EQ(log, (Log{"a1", "a2", "b2", "b1"}));
}

TEST(SubjectTest, CompleteTellsEachObserverOnceAndEndsTheStream) {
    BehaviorSubject<int> subject(1);
    Log log;
    auto a = subject.Subscribe(Record(log, "a"), [&] { log.push_back("a done"); });
    auto b = subject.Subscribe(Record(log, "b"), [&] { log.push_back("b done"); });
    // Both observers were handed the held value 1 when they subscribed; clearing drops those marks
    // so that just the completion is compared.
    log.clear();
    subject.Complete();
    EXPECT_EQ(log, (Log{"a done", "b done"}));
    EXPECT_TRUE(subject.IsCompleted());
    EXPECT_EQ(subject.observerCount(), 0u);

    subject.Submit(2);  // ignored: neither stored nor delivered
    EXPECT_EQ(subject.Value(), 1);
    subject.Complete();  // nobody subscribed in between
    EXPECT_EQ(log, (Log{"a done", "b done"}));

    // A late subscriber gets the buffer, then nothing but a further Complete.
    auto late = subject.Subscribe(Record(log, "late"), [&] { log.push_back("late done"); });
    subject.Submit(3);
    // Completing again tells those who subscribed since the last completion. The first two
    // observers were removed from the list then, so they are not told twice.
    subject.Complete();
    EXPECT_EQ(log, (Log{"a done", "b done", "late1", "late done"}));

    a->Dispose();  // after completion: nothing happens
    a->Dispose();
    EXPECT_EQ(subject.observerCount(), 0u);
}

TEST(SubjectTest, DisposeIsIdempotentAndByIdentity) {
    PublishSubject<int> subject(0);
    Log log;
    auto a = subject.Subscribe(Record(log, "a"));
    auto b = subject.Subscribe(Record(log, "b"));
    a->Dispose();
    a->Dispose();
    // This third removal of the same observer must leave b alone: removal goes by identity, not by
    // position or count.
    subject.Dispose(a);
    EXPECT_EQ(subject.observerCount(), 1u);
    subject.Submit(1);
    EXPECT_EQ(log, Log{"b1"});
    subject.DisposeAll();
    subject.Submit(2);
    EXPECT_EQ(log, Log{"b1"});
    b->Dispose();  // after DisposeAll: nothing happens
}

TEST(SubjectTest, ObserverMayOutliveItsSubject) {
    std::shared_ptr<Observer<int>> observer;
    {
        PublishSubject<int> subject(0);
        observer = subject.Subscribe([](int) {});
    }
    // The observer is held here by shared pointer beyond the subject's scope, so Dispose has to
    // cope with a subject that has been destroyed.
    observer->Dispose();  // the subject is gone: nothing to do, nothing to crash
    SUCCEED();
}

TEST(SubjectTest, ErrorsReachTheCaller) {
    // From Submit: later observers miss the value, the buffer keeps it.
    {
        PublishSubject<int> subject(1);
        Log log;
        auto a = subject.Subscribe([](int) { throw std::runtime_error("boom"); });
        auto b = subject.Subscribe(Record(log, "b"));
        // The throwing observer was subscribed first, so the exception leaves Submit before b is
        // reached. The value was stored beforehand, which is why c later gets 4 from the buffer.
        EXPECT_THROW(subject.Submit(4), std::runtime_error);
        EXPECT_TRUE(log.empty());
        a->Dispose();
        Log late;
        auto c = subject.Subscribe(Record(late, "c"));
        EXPECT_EQ(late, Log{"c4"});
    }
    // From the replay of Subscribe: the observer stays registered.
    {
        BehaviorSubject<int> subject(1);
        int calls = 0;
        EXPECT_THROW(subject.Subscribe([&](int) {
            if (++calls == 1) throw std::runtime_error("boom");
        }),
                     std::runtime_error);
        // Subscribe threw and returned no handle, yet the observer is counted and receives the
        // next value. A caller that catches the error has no observer to dispose and can only
        // clear it through the subject.
        EXPECT_EQ(subject.observerCount(), 1u);
        subject.Submit(2);
        EXPECT_EQ(calls, 2);
    }
    // From a completion callback: completed, later observers not told, list not emptied.
    {
        PublishSubject<int> subject(0);
        Log log;
        auto a = subject.Subscribe([](int) {}, [] { throw std::runtime_error("boom"); });
        auto b = subject.Subscribe([](int) {}, [&] { log.push_back("b done"); });
        EXPECT_THROW(subject.Complete(), std::runtime_error);
        EXPECT_TRUE(subject.IsCompleted());
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(subject.observerCount(), 2u);
    }
}

// The two calls the stream's contract forbids get a defined, safe outcome.
TEST(SubjectTest, SubmitFromInsideAReplayIsDeliveredAfterTheReplay) {
    PublishSubject<int> subject(2);
    subject.Submit(1);
    subject.Submit(2);
    Log log;
    auto other = subject.Subscribe([](int) {});
    auto observer = subject.Subscribe([&](int v) {
        log.push_back("s" + std::to_string(v));
        // The buffer holds 1 and 2 when the replay starts. Submitting 3 during the first step must
        // neither overtake 2 nor arrive twice, so the log reads s1, s2, s3. The buffer then keeps
        // the newest two, 2 and 3.
        if (v == 1) subject.Submit(3);
    });
    EXPECT_EQ(log, (Log{"s1", "s2", "s3"}));
    Log late;
    auto lateObserver = subject.Subscribe(Record(late, "l"));
    EXPECT_EQ(late, (Log{"l2", "l3"}));
}

TEST(SubjectTest, CompletionCallbacksThatChangeTheListAreSafe) {
    PublishSubject<int> subject(1);
    // A stored value gives the joiner something to replay, so its subscription shows in the log as
    // "j1".
    subject.Submit(1);
    Log log;
    std::shared_ptr<Observer<int>> b, joiner;
    auto a = subject.Subscribe([](int) {}, [&] {
        log.push_back("a done");
        // Used without a null check, so b has to be assigned before Complete is called. Disposing
        // it here does not stop its own completion callback.
        b->Dispose();
        joiner = subject.Subscribe(Record(log, "j"), [&] { log.push_back("j done"); });
    });
    b = subject.Subscribe([](int) {}, [&] { log.push_back("b done"); });
    subject.Complete();
    // b was in the walk's snapshot; the joiner subscribed after it began, as if after Complete.
    EXPECT_EQ(log, (Log{"a done", "j1", "b done"}));
    // The one left is the joiner: completing removes the observers it told and keeps one that
    // arrived meanwhile. The second Complete then tells and removes it.
    EXPECT_EQ(subject.observerCount(), 1u);
    subject.Complete();
    EXPECT_EQ(log.back(), "j done");
    EXPECT_EQ(subject.observerCount(), 0u);
}

TEST(SubjectTest, SubscribeWithoutCallbacksIsHarmless) {
    LogCapture capture;
    PublishSubject<int> subject(0);
    auto observer = subject.Subscribe(nullptr, nullptr);
    // Neither a value nor the completion may throw when there is no callback to receive it.
    EXPECT_NO_THROW(subject.Submit(1));
    EXPECT_NO_THROW(subject.Complete());
    EXPECT_TRUE(capture.Contains("Subject: Subscribe without an update callback; its values are ignored"));
}

}  // namespace
