/*
 * Checks transform hierarchies, the watchers told of their moves, and the Event type. The
 * transform tests build small parent and child trees in an empty scene and compare world poses,
 * child order and notices with values worked out by hand. The event tests change or destroy an
 * event from inside its own listeners and check which of them still run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/core/EngineFixture.h"

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {
protected:
    void SetUp() override { LoadScene([](Scene&) {}); }
};

TEST_F(TransformTest, WorldFollowsParentPositionRotationAndScale) {
    Transform& parent = GameObject::Create("p")->transform();
    Transform& child = GameObject::Create("c", &parent)->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0) and then
    // moved by the parent's 10 along x. The inverse call takes the same steps backwards.
    ExpectNear(child.position(), {10, 2, 0});
    ExpectNear(child.right(), {0, 1, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b")->transform();
    Transform& item = GameObject::Create("item", &a)->transform();
    a.SetPosition({5, 5, 0});
    b.SetPosition({-3, 1, 0});
    b.SetEulerAngles({0, 0, 45});
    item.SetLocalPosition({1, 1, 0});
    // World position (6, 6, 0), from a at (5, 5, 0) plus the local (1, 1, 0). Under the turned b
    // the local values must change to keep it.
    const glm::vec3 before = item.position();
    item.SetParent(&b);
    ExpectNear(item.position(), before);
    EXPECT_EQ(b.childCount(), 1);
    EXPECT_EQ(a.childCount(), 0);
    // Without keeping the world pose, the local values carry over and the world pose follows.
    const glm::vec3 local = item.localPosition();
    item.SetParent(&a, false);
    ExpectNear(item.localPosition(), local);
    // Plain addition is enough because a has neither rotation nor scale.
    ExpectNear(item.position(), a.position() + local);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& eye = GameObject::Create("eye")->transform();
    eye.SetPosition({0, 10, 0});
    // The view goes straight down, parallel to the y axis, so z is passed as the up direction;
    // with y the roll would be undefined.
    eye.LookAt({0, 0, 0}, {0, 0, 1});
    ExpectNear(eye.forward(), {0, -1, 0});
    eye.SetPosition({0, 0, 0});
    eye.LookAt({3, 0, 0});
    ExpectNear(eye.forward(), {1, 0, 0});
    ExpectNear(eye.up(), {0, 1, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTripAndRotateAccumulates) {
    Transform& t = GameObject::Create("t")->transform();
    t.SetEulerAngles({0, 0, 30});
    t.Rotate({0, 0, 15});
    EXPECT_NEAR(t.eulerAngles().z, 45.0f, 1e-3f);
    t.SetEulerAngles({0, 0, -90});
    // Angles read back in the range from 0 to 360, so -90 returns as 270.
    EXPECT_NEAR(t.eulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b", &a)->transform();
    LogCapture log;
    a.SetParent(&b);
    // Accepting the call would close a loop in the hierarchy, so a stays a root and the refusal is
    // logged.
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("descendant"));
}

// Children leave in any order (a picture melting); the others keep theirs and their indices.
TEST_F(TransformTest, ChildrenKeepTheirOrderAsOthersLeave) {
    Transform& parent = GameObject::Create("p")->transform();
    Transform& other = GameObject::Create("other")->transform();
    std::vector<Transform*> kids;
    // One-digit names let the joined string in names() read directly as the child order.
    for (int i = 0; i < 10; ++i) kids.push_back(&GameObject::Create(std::to_string(i), &parent)->transform());
    auto names = [&] {
        std::string out;
        for (int i = 0; i < parent.childCount(); ++i) out += parent.GetChild(i)->gameObject().name();
        return out;
    };
    kids[3]->SetParent(&other);
    kids[9]->SetParent(nullptr);
    Object::DestroyImmediate(&kids[5]->gameObject());
    EXPECT_EQ(names(), "0124678");
    // Children 3, 5 and 9 are gone, so 6 follows 0, 1, 2 and 4 and has index 4. An index counts
    // the remaining siblings, not the original places.
    EXPECT_EQ(kids[6]->GetSiblingIndex(), 4);
    kids[0]->SetAsLastSibling();
    kids[3]->SetParent(&parent);
    // 0 moves to the end first, then 3 comes back as a new last child and does not regain its old
    // place.
    EXPECT_EQ(names(), "12467803");
    EXPECT_EQ(kids[3]->GetSiblingIndex(), 7);
    for (int i : {1, 2, 4, 6}) kids[i]->SetParent(&other);  // more than half leave: one pass closes the holes
    EXPECT_EQ(names(), "7803");
    EXPECT_EQ(parent.Find("8"), kids[8]);
    kids[8]->SetSiblingIndex(0);
    EXPECT_EQ(names(), "8703");
    EXPECT_EQ(other.childCount(), 4);
}

// A watcher mirrors each move it is told of (a physics body): one move is one notice, to the
// moved transform and to its children, and the notice comes with the whole new pose.
TEST_F(TransformTest, OneMoveTellsEachWatcherOnce) {
    struct Watcher final : TransformWatcher {
        int notices = 0;
        glm::vec3 seenPosition{0.0f};
        glm::quat seenRotation{1, 0, 0, 0};
        void OnTransformChanged(Transform& t) override {
            // The pose is read during the notice, so a notice sent between the position and
            // rotation changes would record a half-made move.
            ++notices;
            seenPosition = t.position();
            seenRotation = t.rotation();
        }
    };
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    const std::vector<std::pair<const char*, std::function<void(Transform&, Transform&)>>> moves = {
        {"SetPositionAndRotation", [&](Transform& t, Transform&) { t.SetPositionAndRotation({4, 2, 0}, turn); }},
        {"RotateAround", [](Transform& t, Transform&) { t.RotateAround({0, 1, 0}, {0, 0, 1}, 90.0f); }},
        {"SetParent", [](Transform& t, Transform& holder) { t.SetParent(&holder); }},
    };
    for (const auto& [name, move] : moves) {
        Transform& holder = GameObject::Create("holder")->transform();
        holder.SetPosition({-3, 1, 0});
        holder.SetEulerAngles({0, 0, 45});
        Transform& moved = GameObject::Create("moved")->transform();
        moved.SetPosition({1, 1, 0});
        Transform& child = GameObject::Create("child", &moved)->transform();
        child.SetLocalPosition({1, 0, 0});
        Watcher movedWatcher, childWatcher;
        // Watchers join after the setup moves, so each count covers only the move under test.
        moved.AddWatcher(&movedWatcher);
        child.AddWatcher(&childWatcher);
        move(moved, holder);
        EXPECT_EQ(movedWatcher.notices, 1) << name;
        // The child's local values are untouched, but its world pose depends on the parent, so it
        // is due a notice too.
        EXPECT_EQ(childWatcher.notices, 1) << name;
        ExpectNear(movedWatcher.seenPosition, moved.position());
        EXPECT_NEAR(glm::dot(movedWatcher.seenRotation, moved.rotation()), 1.0f, 1e-5f) << name;
        // The watchers are locals of this loop pass while the transforms stay in the scene, so
        // they must be taken off before they go out of scope.
        moved.RemoveWatcher(&movedWatcher);
        child.RemoveWatcher(&childWatcher);
    }
}

TEST(EventTest, ListenersRemovedOrAddedDuringInvokeTakeEffectNextTime) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference; the real id is known
    // only after the second Add and is in place before Invoke.
    Event<int>::Id second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
        event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls[0], "first 2");
    // This is the listener added during Invoke(1). Invoke(2) adds another, which would wait for a
    // third call.
    EXPECT_EQ(calls[1], "late 2");
}

TEST(EventTest, RemovingTheOldestKeepsTheOrderOfTheRest) {
    Event<> event;
    std::string calls;
    const Event<>::Id a = event.Add([&] { calls += "a"; });
    event.Add([&] { calls += "b"; });
    event.Remove(a);
    event.Add([&] { calls += "c"; });
    event.Invoke();
    EXPECT_EQ(calls, "bc");
    event.Clear();
    EXPECT_TRUE(event.empty());
    event.Add([&] { calls += "d"; });
    event.Invoke();
    // calls still holds "bc" from the first Invoke, so only "d" is new and the cleared listeners
    // stay silent.
    EXPECT_EQ(calls, "bcd");
    EXPECT_EQ(event.size(), 1u);
}

// A lone listener that destroys the event's owner still runs to its end with its own captures.
TEST(EventTest, ListenerMayDestroyTheEventItRunsFrom) {
    for (int listeners : {1, 2}) {
        auto owner = std::make_unique<Event<>>();
        std::string seen;
        const std::string word(64, 'x');  // beyond any small-buffer storage
        // word is captured by copy and used after the reset, so the closure must outlive the event
        // that held it. With two listeners, the second still has to run after the owner is gone.
        owner->Add([&, word] {
            owner.reset();
            seen += word;
        });
        if (listeners == 2) owner->Add([&seen] { seen += "!"; });
        owner->Invoke();
        EXPECT_EQ(seen, listeners == 2 ? word + "!" : word) << listeners;
    }
}

}  // namespace
