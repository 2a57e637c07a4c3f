/*
 * Checks 3D trigger events, sphere overlaps and the plain overlap of two shapes. TriggerLog writes
 * each event down as text in the order it arrives, so a test moves bodies, runs frames and
 * compares the whole list. Walkers are kinematic and are moved with MovePosition, one frame to a
 * step, as events arrive while frames run. The Shape3D test needs no scene, so a failure there
 * points to the geometry and not to how events are delivered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using Events = std::vector<std::string>;

// Sits on the object whose side of the contact is of interest; put one on both objects to see both
// sides.
class TriggerLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // Written down before the callback runs, so the entry survives even if the callback
        // destroys the other object.
        events.push_back("enter:" + other.gameObject().name());
        // Calling an empty std::function throws, and most tests set none.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { events.push_back("exit:" + other.gameObject().name()); }

    Events events;
    std::function<void(Collider&)> onEnter;
};

class Physics3DTest : public EngineTest {
protected:
    void SetUp() override { LoadScene([](Scene&) {}); }

    // A kinematic walker with a sphere, as the DrawIt character is.
    static GameObject* Walker(glm::vec3 position) {
        GameObject* walker = GameObject::Create("walker");
        walker->transform().SetPosition(position);
        // Gravity does not move a kinematic body, so the walker stays put until MovePosition is
        // called.
        walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
        walker->AddComponent<SphereCollider>()->SetRadius(0.5f);
        return walker;
    }
    static GameObject* Tile(const std::string& name, glm::vec3 position, bool trigger = true) {
        GameObject* tile = GameObject::Create(name);
        tile->transform().SetPosition(position);
        auto* box = tile->AddComponent<BoxCollider>();
        box->SetSize({1, 1, 1});
        box->SetIsTrigger(trigger);
        return tile;
    }
    // Walks along X, one unit a frame, to `toX`.
    void WalkTo(GameObject& walker, float toX) {
        auto* body = walker.GetComponent<Rigidbody>();
        // Starts one unit beyond the present place, so calls can be chained: walking to 2 and then
        // to 4 visits 1, 2, 3, 4. The 1e-4 keeps rounding from dropping the last step. No frame
        // runs if the target is less than a unit ahead.
        for (float x = walker.transform().position().x + 1.0f; x <= toX + 1e-4f; x += 1.0f) {
            body->MovePosition({x, walker.transform().position().y, walker.transform().position().z});
            Frames(1);
        }
    }
};

TEST_F(Physics3DTest, WalkerCrossingATriggerEntersThenExitsOnceOnBothSides) {
    struct Case {
        const char* shape;
        // Each kind of collider has its own setters, so a case supplies a function; the rest of
        // the test reaches the collider through its base class.
        std::function<void(GameObject&)> add;
    };
    const Case cases[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>()->SetSize({1, 1, 1}); }},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0.5f); }},
        {"capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>()->SetDirection(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Each shape needs a fresh scene: a zone left at x 4 from the case before would give the
        // new walker a second enter.
        LoadScene([](Scene&) {});
        GameObject* zone = GameObject::Create("zone");
        zone->transform().SetPosition({4, 0, 0});
        c.add(*zone);
        zone->GetComponent<Collider>()->SetIsTrigger(true);
        auto* zoneLog = zone->AddComponent<TriggerLog>();
        GameObject* walker = Walker({0, 0, 0});
        auto* walkerLog = walker->AddComponent<TriggerLog>();
        // With half sizes of 0.5 on both sides, box and sphere merely touch the walker when it is
        // at x 3 or 5. The checks are made at 2, 4 and 9, where the answer does not depend on how
        // touching is judged.
        WalkTo(*walker, 2);
        EXPECT_TRUE(walkerLog->events.empty());
        WalkTo(*walker, 4);
        EXPECT_EQ(walkerLog->events, (Events{"enter:zone"}));
        WalkTo(*walker, 9);
        EXPECT_EQ(walkerLog->events, (Events{"enter:zone", "exit:zone"}));
        EXPECT_EQ(zoneLog->events, (Events{"enter:walker", "exit:walker"}));
    }
}

TEST_F(Physics3DTest, OverlapsNeedATriggerAndABody) {
    GameObject* walker = Walker({0, 0, 0});
    auto* log = walker->AddComponent<TriggerLog>();
    // Overlaps the walker completely, and the walker has a body, so the missing trigger is the one
    // reason for silence.
    Tile("solid", {0, 0, 0}, false);  // neither side a trigger
    // Far enough from the walker that these two tiles can meet only each other.
    GameObject* lonely = Tile("lonely", {10, 0, 0});
    lonely->AddComponent<TriggerLog>();
    Tile("static", {10, 0, 0});  // two triggers, no body
    Frames(3);
    EXPECT_TRUE(log->events.empty());
    EXPECT_TRUE(lonely->GetComponent<TriggerLog>()->events.empty());
}

TEST_F(Physics3DTest, BodyFallingUnderGravityEntersTheTriggerBelow) {
    GameObject* coin = GameObject::Create("coin");
    coin->transform().SetPosition({0, 3, 0});
    coin->AddComponent<Rigidbody>();
    coin->AddComponent<SphereCollider>()->SetRadius(0.1f);
    // The bin covers y from -2.5 to -1.5 and, being a trigger, does not hold the coin up. With a
    // radius of 0.1 the coin is clear of it below -2.6, so ending under -3 means that both events
    // are due.
    auto* log = Tile("bin", {0, -2, 0})->AddComponent<TriggerLog>();
    Frames(60);
    EXPECT_EQ(log->events, (Events{"enter:coin", "exit:coin"}));
    EXPECT_LT(coin->transform().position().y, -3.0f);
}

// Tiles leave the walker by being switched off or destroyed under it, and a remover destroys
// what enters it.
TEST_F(Physics3DTest, LeavingByDeactivationOrDestructionIsSafe) {
    GameObject* walker = Walker({0, 0, 0});
    auto* log = walker->AddComponent<TriggerLog>();
    GameObject* off = Tile("off", {0, 0, 0});
    // Raised by half a unit it covers y from 0 to 1, still overlapping the walker's sphere around
    // the origin.
    GameObject* gone = Tile("gone", {0, 0.5f, 0});
    Frames(1);
    // Both tiles must have been entered first, or a missing exit would prove nothing.
    ASSERT_EQ(log->events.size(), 2u);

    off->SetActive(false);
    Object::Destroy(gone);
    Frames(2);
    // Counting single lines leaves out the two enters, whose order is not fixed by this test.
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "exit:off"), 1);
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "exit:gone"), 0);  // a dead tile says nothing

    GameObject* remover = Tile("remover", {3, 0, 0});
    auto* removerLog = remover->AddComponent<TriggerLog>();
    // The walker is destroyed from inside its own enter event, so the delivery of events has to
    // cope with an object that goes away during the callback.
    removerLog->onEnter = [](Collider& other) { Object::Destroy(&other.gameObject()); };
    // A Ref turns false once its object is destroyed, while a plain pointer could not be asked.
    Ref<GameObject> walkerRef(walker);
    walker->GetComponent<Rigidbody>()->MovePosition({3, 0, 0});
    Frames(2);
    EXPECT_FALSE(walkerRef);
    // One enter and no exit: a destroyed walker, like a destroyed tile, does not report leaving.
    EXPECT_EQ(removerLog->events, (Events{"enter:walker"}));
}

TEST_F(Physics3DTest, OverlapSphereHonoursLayersAndShapes) {
    // Its nearest face is at 1.2 - 0.5 = 0.7, within both radii used below.
    GameObject* near = Tile("near", {1.2f, 0, 0});
    near->SetLayer(8);
    GameObject* other = Tile("other", {-1.2f, 0, 0});
    other->SetLayer(9);
    // Turned 45° about Z, its corner reaches 0.707 towards the query.
    GameObject* turned = Tile("turned", {0, 1.6f, 0});
    // The corner comes down to 1.6 - 0.707 = 0.893, inside a radius of 1 but outside 0.8. Without
    // the turn the face would be at 1.1 and the first query would miss it, so that query proves
    // the rotation counts.
    turned->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    turned->SetLayer(8);
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> list;
        for (Collider* c : found) list.push_back(c->gameObject().name());
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1u << 8)), (std::vector<std::string>{"near", "turned"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1u << 9)), (std::vector<std::string>{"other"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.8f, Physics::AllLayers)), (std::vector<std::string>{"near", "other"}));
    turned->SetActive(false);
    // Switching the object off takes effect in the very next query, with no frame between.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.0f, 1u << 8)), (std::vector<std::string>{"near"}));
}

TEST(Shape3DTest, OverlapOfEachPairOfKinds) {
    const glm::mat3 none(1.0f);
    const glm::mat3 turned = glm::mat3_cast(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    // The last argument is half the size, so this box runs from -0.5 to 0.5 on each axis.
    const Shape3D unitBox = Shape3D::Box({0, 0, 0}, none, {0.5f, 0.5f, 0.5f});
    struct Case {
        const char* name;
        Shape3D a;
        Shape3D b;
        bool overlap;
    };
    // Most pairs sit just to one side of touching. The sphere past the capsule's end is 0.6 across
    // and 0.6 up from the segment's end, 0.85 away against radii adding up to 0.7. The sphere by a
    // corner is 0.35 away on each of two axes but 0.495 in all, more than its radius of 0.45, so
    // testing the axes one by one would wrongly report a hit. The turned corner reaches x 1.15 -
    // 0.707 = 0.443, inside the unit box.
    const Case cases[] = {
        {"spheres touching", Shape3D::Sphere({0, 0, 0}, 1), Shape3D::Sphere({1.9f, 0, 0}, 1), true},
        {"spheres apart", Shape3D::Sphere({0, 0, 0}, 1), Shape3D::Sphere({2.1f, 0, 0}, 1), false},
        {"capsule beside a sphere", Shape3D::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f), Shape3D::Sphere({0.9f, 1.5f, 0}, 0.5f), true},
        {"past the capsule's end", Shape3D::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f), Shape3D::Sphere({0.6f, 2.6f, 0}, 0.2f), false},
        {"sphere by a face", unitBox, Shape3D::Sphere({0.9f, 0, 0}, 0.5f), true},
        {"sphere by a corner", unitBox, Shape3D::Sphere({0.85f, 0.85f, 0}, 0.45f), false},
        {"capsule across a box", unitBox, Shape3D::Capsule({-3, 0.9f, 0}, {3, 0.9f, 0}, 0.5f), true},
        {"capsule above a box", unitBox, Shape3D::Capsule({-3, 1.1f, 0}, {3, 1.1f, 0}, 0.5f), false},
        {"boxes apart", unitBox, Shape3D::Box({1.1f, 0, 0}, none, {0.5f, 0.5f, 0.5f}), false},
        {"turned box's corner reaches", unitBox, Shape3D::Box({1.15f, 0, 0}, turned, {0.5f, 0.5f, 0.5f}), true},
        {"turned box between", Shape3D::Box({0, 0, 0}, turned, {0.5f, 0.5f, 0.5f}),
         Shape3D::Box({0.8f, 0.8f, 0}, none, {0.2f, 0.2f, 0.2f}), false},
    };
    // In "turned box between" the boxes overlap on X and Y, since the turned one reaches 0.707 and
    // the small one starts at 0.6. Only along the diagonal is there a gap: the turned face is at
    // 0.5 and the small box's corner at 0.85. The rotated box's own axes must therefore be tested
    // too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shape3D::Overlap(c.a, c.b), c.overlap);
        // The answer must not depend on which shape comes first, also when the two are of
        // different kinds.
        EXPECT_EQ(Shape3D::Overlap(c.b, c.a), c.overlap);
    }
}

}  // namespace
