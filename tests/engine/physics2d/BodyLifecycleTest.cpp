#include <gtest/gtest.h>

#include "tests/engine/physics2d/Physics2DFixture.h"

namespace {

using Events = std::vector<std::string>;

// A picture of cells must not cost Box2D one body per cell.
TEST_F(Physics2DTest, CollidersWithoutABodyShareStaticBodies) {
    const int cells = Physics2DWorld::FixturesPerStaticBody * 3 / 2;  // one full share and half of another
    Ball("ball", {-5, 5});  // something that can touch them
    for (int i = 0; i < cells; ++i) Box("cell" + std::to_string(i), {i * 1.0f, 0}, {1, 1});
    Frames(1);
    EXPECT_EQ(world().staticBodyCount(), 2);
    EXPECT_EQ(world().bodyCount(), 3);
    EXPECT_EQ(world().census().fixtures, cells + 1);
}

// An object kept across a load outlives the world it joined: it is in no world until it is
// enabled again, then in the world of the scene it lives in now.
TEST_F(Physics2DTest, AKeptBodyOutlivesItsWorldAndJoinsItsNewScenesWhenEnabledAgain) {
    GameObject* ball = Ball("kept", {0, 3});
    DontDestroyOnLoad(ball);
    Frames(1);
    auto* body = ball->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(body->hasBody());

    LoadScene([](Scene&) {});  // the old scene and its world go
    EXPECT_FALSE(body->hasBody());
    ball->transform().SetPosition({1, 3, 0});  // tells no world: the one it knew is gone
    body->SetVelocity({0, 0});
    Frames(2);
    EXPECT_EQ(ball->transform().position(), glm::vec3(1, 3, 0));
    EXPECT_EQ(Physics2D::OverlapPoint({1, 3}), nullptr);

    ball->SetActive(false);
    ball->SetActive(true);
    EXPECT_TRUE(body->hasBody());
    EXPECT_EQ(Physics2D::OverlapPoint({1, 3}), ball->GetComponent<Collider2D>());
    Frames(5);
    EXPECT_LT(ball->transform().position().y, 3.0f);
    Object::DestroyImmediate(ball);
}

TEST_F(Physics2DTest, ABodyExistsOnlyWhileItsObjectIsActiveAndSimulated) {
    Box("floor", {0, 0}, {10, 1});
    GameObject* ball = Ball("ball", {0, 3});
    auto* body = ball->GetComponent<Rigidbody2D>();
    Frames(1);
    const int statics = world().staticBodyCount();
    ASSERT_TRUE(body->hasBody());
    EXPECT_EQ(world().bodyCount(), statics + 1);

    ball->SetActive(false);
    EXPECT_FALSE(body->hasBody());
    EXPECT_EQ(world().bodyCount(), statics);
    const glm::vec3 parked = ball->transform().position();
    Frames(10);
    EXPECT_EQ(ball->transform().position(), parked);  // hidden: nothing moves it

    ball->SetActive(true);
    EXPECT_TRUE(body->hasBody());
    EXPECT_EQ(world().bodyCount(), statics + 1);
    Frames(5);
    EXPECT_LT(ball->transform().position().y, parked.y);  // falls again, collider and all
    EXPECT_EQ(Physics2D::OverlapPoint({ball->transform().position()}), ball->GetComponent<Collider2D>());

    body->SetSimulated(false);
    EXPECT_FALSE(body->hasBody());
    EXPECT_EQ(Physics2D::OverlapPoint({ball->transform().position()}), nullptr);
    body->SetSimulated(true);
    EXPECT_TRUE(body->hasBody());
}

TEST_F(Physics2DTest, ManyInactiveDropsHoldNoBodies) {
    for (int i = 0; i < 500; ++i) Ball("drop" + std::to_string(i), {i * 1.0f, 5})->SetActive(false);
    Frames(2);
    EXPECT_EQ(world().bodyCount(), world().staticBodyCount());
}

TEST_F(Physics2DTest, CodeMovesBodiesAndBodiesMoveTransforms) {
    GameObject* ball = Ball("ball", {0, 10});
    Frames(10);
    EXPECT_LT(ball->transform().position().y, 10.0f);  // the simulated body carries its transform

    ball->transform().SetPosition({4, 20, 0});  // teleported by code: the body follows
    Frames(1);
    const glm::vec3 p = ball->transform().position();
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(p.y, 20.0f, 0.1f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->position().y, p.y, 1e-5f);
}

// Whatever scale a scene hands Box2D, bodies move, are pushed and are hit in scene units; the
// scale is chosen before the first body and kept after.
TEST_F(Physics2DTest, BodiesFallPushAndAreHitInSceneUnitsAtEveryScale) {
    for (float scale : {Box2DUnits::DefaultPerSceneUnit, Box2DUnits::MaxPerSceneUnit}) {
        SCOPED_TRACE(scale);
        LoadScene([scale](Scene& scene) { EXPECT_TRUE(scene.System<Physics2DWorld>().SetUnits(scale)); });
        EXPECT_EQ(world().units().perSceneUnit, scale);
        GameObject* ball = Ball("ball", {0, 10}, 0.1f);
        auto* body = ball->GetComponent<Rigidbody2D>();
        Frames(25);  // half a second of free fall, one fixed step per frame
        const float fallen = 9.81f * 0.02f * 0.02f * (25 * 26 / 2);  // the integrator's own sum
        EXPECT_NEAR(ball->transform().position().y, 10.0f - fallen, 1e-3f);
        EXPECT_NEAR(body->velocity().y, -9.81f * 0.5f, 1e-3f);

        body->SetGravityScale(0.0f);
        body->SetMass(2.0f);
        body->SetVelocity({0, 0});
        body->AddForce({3, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(body->velocity().x, 1.5f, 1e-5f);

        Box("shelf", {4, 0}, {2, 1});  // a body is about, so the shelf is a Box2D fixture
        const RaycastHit2D hit = Physics2D::Raycast({4, 5}, {0, -1});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
        EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
        LogCapture log;
        EXPECT_FALSE(world().SetUnits(scale * 2.0f)) << "a world holding bodies keeps its scale";
        EXPECT_EQ(world().units().perSceneUnit, scale);
    }
}

TEST_F(Physics2DTest, MovePositionSweepsThroughTriggersOnTheWay) {
    GameObject* mover = Ball("mover", {0, 0});
    auto* body = mover->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    auto* log = mover->AddComponent<ContactLog>();
    Box("zone", {3, 0}, {1, 1}, true);
    for (int i = 1; i <= 6; ++i) {
        body->MovePosition({i * 1.0f, 0});
        Frames(1);
        EXPECT_NEAR(mover->transform().position().x, i * 1.0f, 1e-4f);
    }
    EXPECT_EQ(body->velocity(), glm::vec2(0.0f));  // the move's speed is not left behind
    EXPECT_EQ(log->events, (Events{"enter:zone", "exit:zone"}));
}

}  // namespace
