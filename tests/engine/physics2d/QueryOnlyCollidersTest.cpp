/*
 * Checks that static colliders no body can touch get no Box2D fixtures but are still found by
 * overlaps and raycasts, and that they start to collide once a body can reach them. The test class
 * turns off collision between layer kPicture and layer 0 before each test and restores it
 * afterwards. The fixture count in the world's census shows what Box2D holds, while the Physics2D
 * queries show what can be found. The last two tests cover the change from one state to the other,
 * by a new body or by the layer matrix.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics2d/Physics2DFixture.h"

namespace {

constexpr int kPicture = 8;

// A layer of static cells that ignores the default layer, where the balls are.
class QueryOnlyCollidersTest : public Physics2DTest {
protected:
    void SetUp() override {
        Physics2DTest::SetUp();
        Physics2D::IgnoreLayerCollision(kPicture, 0);
    }
    void TearDown() override {
        // The layer matrix is static and would outlast this test, so layers 8 and 0 are made to
        // collide again for whatever runs next.
        Physics2D::IgnoreLayerCollision(kPicture, 0, false);
        Physics2DTest::TearDown();
    }
    static GameObject* Cell(const std::string& name, glm::vec2 position, bool trigger = false) {
        GameObject* cell = Box(name, position, {1, 1}, trigger);
        cell->SetLayer(kPicture);
        return cell;
    }
};

TEST_F(QueryOnlyCollidersTest, CellsNoBodyCanTouchCostBox2DNothingYetAnswerQueries) {
    std::vector<GameObject*> cells;
    // Cell i covers x from i - 0.5 to i + 0.5, so neighbours share an edge. The odd ones are
    // triggers.
    for (int i = 0; i < 300; ++i) cells.push_back(Cell("cell" + std::to_string(i), {i * 1.0f, 0}, i % 2 == 1));
    Ball("ball", {-5, 5});
    Frames(1);
    EXPECT_EQ(world().census().fixtures, 1);  // the ball alone

    // 3.2 lies between 2.5 and 3.5, inside cell3, which is a trigger.
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 0.1f})->gameObject().name(), "cell3");
    // 4.5 is the edge shared by cell4, a solid, and cell5, a trigger, so both must come back.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0.0f}, 0.1f).size(), 2u);  // a trigger cell too
    // Falling from y 5 to the cell's top at 0.5 gives the distance 4.5 and a normal that points
    // up.
    const RaycastHit2D hit = Physics2D::Raycast({7.0f, 5.0f}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "cell7");
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // Along the row the nearest cell wins, not the first found.
    EXPECT_EQ(Physics2D::Raycast({-3.0f, 0.0f}, {1, 0}).collider->gameObject().name(), "cell0");

    // No frame runs between these changes and the queries. The neighbours end at 9.5 and begin at
    // 10.5, so nothing else covers the old place.
    GameObject* moved = cells[10];
    moved->transform().SetPosition({10, 20, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 20.0f})->gameObject().name(), "cell10");
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 0.0f}), nullptr);
    moved->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 20.0f}), nullptr);
}

// Sizes from a speck to a wall, on both sides of the origin: each is found where it is and
// nowhere else, and a long ray stops at the nearest.
TEST_F(QueryOnlyCollidersTest, MixedSizesAndNegativeCoordinatesAreFoundExactly) {
    struct Case {
        const char* name;
        glm::vec2 centre;
        glm::vec2 size;
    };
    const Case cases[] = {
        {"speck", {-0.3f, -0.3f}, {0.01f, 0.01f}},
        {"pixel", {-7.25f, 3.5f}, {0.05f, 0.05f}},
        {"crate", {12.0f, -40.0f}, {2.0f, 2.0f}},
        {"wall", {-300.0f, 0.0f}, {20.0f, 400.0f}},
    };
    for (const Case& c : cases) Box(c.name, c.centre, c.size)->SetLayer(kPicture);
    for (const Case& c : cases) {
        // Sides lie at 0.5 of the size from the centre, so 0.4 is inside and 0.6 outside on both
        // axes. For the speck the two points are only 0.002 apart on each axis.
        const auto inside = Physics2D::OverlapPointAll(c.centre + 0.4f * c.size);
        ASSERT_EQ(inside.size(), 1u) << c.name;
        EXPECT_EQ(inside[0]->gameObject().name(), c.name);
        EXPECT_TRUE(Physics2D::OverlapPointAll(c.centre + 0.6f * c.size).empty()) << c.name;
    }
    // The ray falls 939 units to the crate's top at -40 + 1 = -39.
    const RaycastHit2D hit = Physics2D::Raycast({12.0f, 900.0f}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "crate");
    EXPECT_NEAR(hit.point.y, -39.0f, 1e-3f);
    // The speck and the pixel lie below and above this ray, so the wall's side at x -290 is the
    // first thing in its way.
    EXPECT_EQ(Physics2D::Raycast({0.0f, 0.0f}, {-1, 0}).collider->gameObject().name(), "wall");
}

TEST_F(QueryOnlyCollidersTest, StaticCollidersMadeBeforeAnyBodyStillStopAndTriggerIt) {
    Box("floor", {0, 0}, {10, 1});
    GameObject* zone = Box("zone", {0, 2}, {4, 1}, true);
    auto* log = zone->AddComponent<ContactLog>();
    Frames(2);
    // These two are on the default layer, unlike the cells; they cost nothing because there is no
    // body yet.
    EXPECT_EQ(world().census().fixtures, 0);

    GameObject* ball = Ball("ball", {0, 4});
    Frames(180);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:ball", "exit:ball"}));
    // The floor's top is at 0.5, and the ball's centre rests 0.25 above it.
    EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.05f);  // resting on the floor
}

TEST_F(QueryOnlyCollidersTest, CellsJoinBox2DWhenTheMatrixLetsBodiesTouchThem) {
    Cell("cell", {0, 0});
    GameObject* ball = Ball("ball", {0, 3});
    Frames(120);
    // A ball held up by the cell would rest at about 0.75.
    EXPECT_LT(ball->transform().position().y, 0.0f);  // fell through the ignored layer

    // The cell was made while its layer was ignored, so changing the matrix must bring in
    // colliders that already exist.
    Physics2D::IgnoreLayerCollision(kPicture, 0, false);
    GameObject* second = Ball("second", {0, 3});
    Frames(180);
    EXPECT_NEAR(second->transform().position().y, 0.75f, 0.05f);
}

}  // namespace
