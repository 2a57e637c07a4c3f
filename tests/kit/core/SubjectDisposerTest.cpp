/*
 * Checks that subscriptions and other disposables tied to a component's object are released when
 * that object goes away. DisposeOnDestroy attaches a SubjectDisposer to the object, which collects
 * what it is given and disposes it on destruction. Probe records the order of disposal, and real
 * subjects show the effect through their observer count. The edge cases are an object that was
 * inactive from the start and a target that is null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/core/PublishSubject.h"
#include "kit/core/SubjectDisposer.h"
#include "kit/core/SubjectExt.h"
#include "tests/engine/core/EngineFixture.h"

using namespace TremoGameKit::Core;
using namespace TremoGameKit::Extensions;

namespace {

class SubjectDisposerTest : public EngineTest {};

struct Host : Component {};

struct Probe : IDisposer {
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Dispose() override { log.push_back(name); }
    // Held by reference, so the vector must outlive the probe: Dispose writes to it when the host
    // object is destroyed.
    std::vector<std::string>& log;
    std::string name;
};

TEST_F(SubjectDisposerTest, OneDisposerPerObjectDisposesInOrderOnDestroy) {
    Host* host = nullptr;
    Host* sibling = nullptr;
    LoadScene([&](Scene&) {
        GameObject* object = GameObject::Create("host");
        host = object->AddComponent<Host>();
        sibling = object->AddComponent<Host>();
    });
    std::vector<std::string> log;
    SubjectExt::DisposeOnDestroy(std::make_shared<Probe>(log, "a"), host);
    // The sibling is another component on the same object, so this item joins the disposer made
    // for the first call instead of getting one of its own.
    SubjectExt::DisposeOnDestroy(std::make_shared<Probe>(log, "b"), sibling);
    SubjectExt::DisposeOnDestroy(std::make_shared<Probe>(log, "c"), *host);
    EXPECT_EQ(host->gameObject().GetComponents<SubjectDisposer>().size(), 1u);

    // A plain frame must not dispose anything; the log has to stay empty until the object is
    // destroyed.
    Frames(1);
    EXPECT_TRUE(log.empty());
    Object::Destroy(&host->gameObject());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SubjectDisposerTest, DestroyingTheObjectEndsARealSubscription) {
    PublishSubject<int> subject(0);
    Host* host = nullptr;
    LoadScene([&](Scene&) { host = GameObject::Create("host")->AddComponent<Host>(); });
    int received = 0;
    SubjectExt::DisposeOnDestroy(subject.Subscribe([&](int) { ++received; }), host);
    subject.Submit(1);
    Object::Destroy(&host->gameObject());
    Frames(1);
    subject.Submit(2);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(subject.observerCount(), 0u);
}

TEST_F(SubjectDisposerTest, ObjectThatNeverWokeStillDisposesWhenFreed) {
    PublishSubject<int> subject(0);
    Host* host = nullptr;
    LoadScene([&](Scene&) {
        GameObject* object = GameObject::Create("hidden");
        // Deactivated before the component is added, so nothing on this object wakes. The release
        // therefore cannot depend on a callback that needs a prior awake.
        object->SetActive(false);
        host = object->AddComponent<Host>();
    });
    SubjectExt::DisposeOnDestroy(subject.Subscribe([](int) {}), host);
    Object::Destroy(&host->gameObject());
    Frames(1);
    EXPECT_EQ(subject.observerCount(), 0u);
}

TEST_F(SubjectDisposerTest, DeadTargetDisposesAtOnce) {
    LogCapture capture;
    PublishSubject<int> subject(0);
    // With no object to wait for, the subscription is disposed within the call and an explanation
    // is logged, rather than being left registered with no owner.
    SubjectExt::DisposeOnDestroy(subject.Subscribe([](int) {}), nullptr);
    EXPECT_EQ(subject.observerCount(), 0u);
    EXPECT_TRUE(capture.ContainsSubstring("DisposeOnDestroy: the target is missing or destroyed"));
}

}  // namespace
