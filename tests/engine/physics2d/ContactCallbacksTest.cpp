/*
 * Bodies fall or are moved over whole engine frames, and the callbacks they cause are read back
 * from ContactLog as ordered strings. Comparing the full list catches repeated or missing events
 * as well as wrong ones. A frame advances physics by one fixed step of 0.02 seconds, so 100 frames
 * are two seconds, enough for the short drops here to land or pass through.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics2d/Physics2DFixture.h"

namespace {

using Events = std::vector<std::string>;

TEST_F(Physics2DTest, FallingCircleLandsOnStaticBoxWithOneCollisionEnter) {
    GameObject* floor = Box("floor", {0, 0}, {10, 1});
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {0, 3}, 0.5f);
    auto* ballLog = ball->AddComponent<ContactLog>();
    Frames(150);  // lands within a second, then rests

    EXPECT_EQ(ballLog->events, Events{"collide:floor"});
    EXPECT_EQ(floorLog->events, Events{"collide:ball"});
    // The floor's top is at 0.5 and the radius is 0.5, so the centre rests at 1.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);

    // Seen from the ball: collider is the floor's, the one that was hit, and otherCollider is the
    // ball's own.
    const Collision2D& hit = ballLog->last;
    EXPECT_EQ(hit.collider, floor->GetComponent<Collider2D>());
    EXPECT_EQ(hit.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    // The sign is positive because it is the floor's velocity minus the ball's: 0 - (-6.3).
    EXPECT_NEAR(hit.relativeVelocity.y, 6.3f, 0.5f);  // dropped 2 units: sqrt(2 g h) at impact
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    // The normal points towards the object that receives the callback, so the floor's copy is
    // flipped.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(floorLog->last.GetContact(0).normal.y, -1.0f, 1e-3f);
}

TEST_F(Physics2DTest, ChildColliderOfABodyReportsToTheBodysObjectToo) {
    Box("floor", {0, 0}, {10, 1});
    GameObject* body = GameObject::Create("body");
    body->transform().SetPosition({0, 3, 0});
    body->AddComponent<Rigidbody2D>();
    auto* bodyLog = body->AddComponent<ContactLog>();
    GameObject* part = GameObject::Create("part", &body->transform());
    part->AddComponent<CircleCollider2D>();
    auto* partLog = part->AddComponent<ContactLog>();
    Frames(100);

    EXPECT_EQ(partLog->events, Events{"collide:floor"});
    EXPECT_EQ(bodyLog->events, Events{"collide:floor"});
    // One body is the static one that carries the floor, the other belongs to the parent.
    EXPECT_EQ(world().bodyCount(), 2);  // the part is a fixture of its parent's body
}

TEST_F(Physics2DTest, BodyPassingThroughATriggerEntersThenExitsOnce) {
    struct Case {
        const char* shape;
        std::function<void(GameObject&)> add;
    };
    const Case cases[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider2D>()->SetSize({3, 1}); }},
        {"circle", [](GameObject& o) { o.AddComponent<CircleCollider2D>()->SetRadius(1); }},
        // Three fixtures under one collider: still one enter and one exit.
        {"capsule", [](GameObject& o) {
             auto* capsule = o.AddComponent<CapsuleCollider2D>();
             capsule->SetSize({1, 3});
             capsule->SetDirection(CapsuleDirection2D::Horizontal);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        LoadScene([](Scene&) {});
        GameObject* zone = GameObject::Create("zone");
        c.add(*zone);
        zone->GetComponent<Collider2D>()->SetIsTrigger(true);
        auto* zoneLog = zone->AddComponent<ContactLog>();
        auto* ballLog = Ball("ball", {0, 3})->AddComponent<ContactLog>();
        // Two seconds of free fall cover about 19.6 units, far past the zone at the origin.
        Frames(100);

        EXPECT_EQ(zoneLog->events, (Events{"enter:ball", "exit:ball"}));
        EXPECT_EQ(ballLog->events, (Events{"enter:zone", "exit:zone"}));
    }
}

// A catcher that switches off what enters it, as the coin converter does with drops.
TEST_F(Physics2DTest, CallbackThatRemovesTheOtherObjectIsSafe) {
    struct Case {
        const char* action;
        std::function<void(GameObject& catcher, GameObject& other)> act;
        int enters;
        int exits;  // told only while the other collider still exists
    };
    // Switching a drop off still brings an exit, since its collider lives on. Destroying it brings
    // none, and a catcher that switches itself off hears nothing after its first enter.
    const Case cases[] = {
        {"deactivate other", [](GameObject&, GameObject& o) { o.SetActive(false); }, 4, 4},
        {"destroy other", [](GameObject&, GameObject& o) { Object::Destroy(&o); }, 4, 0},
        {"destroy other now", [](GameObject&, GameObject& o) { Object::DestroyImmediate(&o); }, 4, 0},
        {"deactivate itself", [](GameObject& self, GameObject&) { self.SetActive(false); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        LoadScene([](Scene&) {});
        GameObject* catcher = Box("catcher", {0, 0}, {20, 1}, true);
        auto* log = catcher->AddComponent<ContactLog>();
        log->onEnter = [&](Collider2D& other) { c.act(*catcher, other.gameObject()); };
        // Ref can be tested after its object is destroyed, which a raw pointer would not allow.
        std::vector<Ref<GameObject>> drops;
        // The drops start at x = -3, -1, 1 and 3 and at heights 1 to 4, so they reach the catcher
        // one after another.
        for (int i = 0; i < 4; ++i) drops.emplace_back(Ball("drop" + std::to_string(i), {i * 2.0f - 3.0f, 1.0f + i}));
        Frames(120);

        const auto count = [&](const char* prefix) {
            // Finding the prefix at position 0 means that the event starts with it.
            return std::count_if(log->events.begin(), log->events.end(),
                                 [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
        };
        EXPECT_EQ(count("enter:"), c.enters);
        EXPECT_EQ(count("exit:"), c.exits);
        // A catcher that switched itself off lets the other drops fall on with their bodies, so
        // this check is not for that case.
        if (c.enters == 4) {
            for (auto& drop : drops) EXPECT_TRUE(!drop || !drop->activeInHierarchy());
            EXPECT_EQ(world().bodyCount(), world().staticBodyCount());  // no drop keeps a body
        }
    }
}

TEST_F(Physics2DTest, TriggerMovedOntoARestingBodyReportsEnter) {
    Box("floor", {0, 0}, {10, 1});
    auto* ballLog = Ball("ball", {0, 1})->AddComponent<ContactLog>();
    GameObject* zone = Box("zone", {5, 5}, {1, 1}, true);
    Frames(100);  // settled, and asleep
    ASSERT_EQ(ballLog->events, Events{"collide:floor"});

    // The ball sleeps and the zone has no Rigidbody2D, so neither side is awake. Box2D does not
    // update contacts between such bodies by itself; the move has to bring the overlap to light
    // within one frame.
    zone->transform().SetPosition({0, 1, 0});
    Frames(1);
    EXPECT_EQ(ballLog->events, (Events{"collide:floor", "enter:zone"}));

    Frames(100);  // asleep again, inside the zone
    // The zone now spans x from -0.4 to 0.6 and still covers the ball's centre. Making the contact
    // anew would show up as an extra exit and enter.
    zone->transform().SetPosition({0.1f, 1, 0});  // nudged: still overlapping, nothing to tell
    Frames(5);
    EXPECT_EQ(ballLog->events, (Events{"collide:floor", "enter:zone"}));
    zone->transform().SetPosition({5, 5, 0});
    Frames(1);
    EXPECT_EQ(ballLog->events, (Events{"collide:floor", "enter:zone", "exit:zone"}));
}

// A landing surface that code lifts a little every frame, with a drop resting on it: the drop
// landed once, and counting landings must not count it again.
TEST_F(Physics2DTest, SurfaceMovedEveryFrameUnderARestingBodyReportsOneCollision) {
    GameObject* surface = Box("surface", {0, 0}, {4, 1});
    auto* surfaceLog = surface->AddComponent<ContactLog>();
    GameObject* drop = Ball("drop", {0, 2});
    Frames(60);
    ASSERT_EQ(surfaceLog->events, Events{"collide:drop"});
    for (int frame = 0; frame < 100; ++frame) {
        // The last pass has frame = 99, which leaves the surface at 0.198. Half its height and the
        // ball's radius add the 0.75 expected below.
        surface->transform().SetPosition({0, 0.002f * frame, 0});
        Frames(1);
    }
    EXPECT_EQ(surfaceLog->events, Events{"collide:drop"});
    EXPECT_NEAR(drop->transform().position().y, 0.198f + 0.75f, 0.03f);  // carried up, resting on top
}

TEST_F(Physics2DTest, IgnoredLayerPairsNeitherCollideNorTrigger) {
    GameObject* floor = Box("floor", {0, 0}, {10, 1});
    floor->SetLayer(8);
    GameObject* zone = Box("zone", {0, -3}, {10, 1}, true);
    zone->SetLayer(8);
    GameObject* ball = Ball("ball", {0, 3});
    ball->SetLayer(9);
    auto* log = ball->AddComponent<ContactLog>();
    Physics2D::IgnoreLayerCollision(8, 9);
    Frames(100);
    // The call is static and names no world, so the pair is switched back for whatever runs next.
    Physics2D::IgnoreLayerCollision(8, 9, false);

    EXPECT_TRUE(log->events.empty());
    EXPECT_LT(ball->transform().position().y, -5.0f);  // fell through both
}

}  // namespace
