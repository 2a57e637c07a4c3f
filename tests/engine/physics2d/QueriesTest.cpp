/*
 * Checks 2D overlap, point and closest-point queries against hand-placed colliders whose right
 * answers can be worked out on paper. A test builds its objects with the fixture's helpers or
 * Probe, asks Physics2D or a collider directly, and compares names, or coordinates within a small
 * tolerance. Four of the six tests never step a frame, so they also depend on queries seeing
 * objects the moment they are created. Layers, shape, transform changes, active state and the
 * trigger setting are each varied on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/physics2d/Physics2DFixture.h"

namespace {

// Sorted, so a comparison does not hang on the order a query returns; expected lists must
// therefore be in alphabetical order. Duplicates are kept, so a collider reported twice fails the
// test.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* collider : found) names.push_back(collider->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

// Small enough to act almost as a point, but a query still touches it up to 0.05 beyond its own
// edge. It has no body, so it stays where it is put.
GameObject* Probe(const std::string& name, glm::vec2 position, int layer = 0) {
    GameObject* probe = GameObject::Create(name);
    probe->transform().SetPosition({position, 0.0f});
    probe->AddComponent<CircleCollider2D>()->SetRadius(0.05f);
    probe->SetLayer(layer);
    return probe;
}

TEST_F(Physics2DTest, OverlapCircleAllHonoursTheLayerMask) {
    Probe("a", {0.0f, 0.0f}, 8);
    Probe("b", {0.5f, 0.0f}, 9);
    Probe("c", {0.0f, 0.5f}, 10);
    Probe("far", {3.0f, 0.0f}, 8);
    struct Case {
        uint32_t mask;
        std::vector<std::string> found;
    };
    // "far" shares layer 8 with "a" but its nearest edge is 2.95 away, so the first case needs
    // both the mask and the radius. No probe is on layer 11, which must give an empty list.
    const Case cases[] = {
        {1u << 8, {"a"}},
        {(1u << 8) | (1u << 10), {"a", "c"}},
        {Physics2D::AllLayers, {"a", "b", "c"}},
        {1u << 11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, c.mask)), c.found);
    }
}

// The flame's damage capsule: 4 long, 1 wide, turned 45° counter-clockwise, so its axis runs
// up and to the left. Probes are 0.05 in radius.
TEST_F(Physics2DTest, RotatedCapsuleQueryFindsWhatLiesInsideItsRoundedShape) {
    // Turning the up vector (0, 1) by 45° gives (-d, d), as sine and cosine are equal here. Both
    // vectors have length 1, so the factors in the table are plain distances.
    const float d = std::sqrt(0.5f);  // cos 45°
    const glm::vec2 axis(-d, d), across(d, d);
    struct Case {
        const char* name;
        glm::vec2 position;
        bool inside;
    };
    // The capsule is a segment reaching 1.5 either way along the axis, with a radius of 0.5, so a
    // probe touches it within 0.55 of the segment. The corner case lies 0.45 past the segment's
    // end and 0.45 across: 0.64 away, a miss, though a 1 by 4 box would hold it. At (0, 1.8) the
    // probe is 1.27 across the axis, a hit only if the angle were ignored.
    const Case cases[] = {
        {"centre", {0, 0}, true},
        {"along the axis near the top", axis * 1.9f, true},
        {"along the axis near the bottom", -axis * 1.9f, true},
        {"past the top", axis * 2.2f, false},
        {"beside the middle", across * 0.5f, true},
        {"too far beside", across * 0.7f, false},
        {"where the unturned capsule would reach", {0, 1.8f}, false},
        {"mirror image of the axis", glm::vec2(d, d) * 1.8f, false},
        {"corner a box would cover", axis * 1.95f + across * 0.45f, false},
    };
    for (const Case& c : cases) Probe(c.name, c.position);

    const std::vector<std::string> found =
        Names(Physics2D::OverlapCapsuleAll({0, 0}, {1, 4}, CapsuleDirection2D::Vertical, 45.0f, Physics2D::AllLayers));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting, not searching, also catches a probe that is returned twice.
        EXPECT_EQ(std::count(found.begin(), found.end(), c.name), c.inside ? 1 : 0);
    }
}

TEST_F(Physics2DTest, ClosestPointOnBoxesAndCircles) {
    GameObject* box = Box("box", {1, 1}, {2, 1});
    GameObject* turned = Box("turned", {10, 0}, {2, 1});
    // A quarter turn swaps the half sizes, 1 by 0.5 becoming 0.5 by 1, so the right side is at x
    // 10.5 and the bottom at y -1.
    turned->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    GameObject* circle = GameObject::Create("circle");
    circle->transform().SetPosition({20, 0, 0});
    circle->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
    GameObject* scaled = GameObject::Create("scaled");
    scaled->transform().SetPosition({30, 0, 0});
    // The scale doubles the radius to 2. From (33, 4) the offset to the centre is (3, 4), 5 long,
    // so the closest point is the centre plus 2 * (0.6, 0.8), or (31.2, 1.6).
    scaled->transform().SetLocalScale({2, 2, 1});
    scaled->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
    GameObject* shifted = Box("shifted", {0, 40}, {1, 1});
    // The offset moves the box's centre to (1, 40), which puts its right side at x 1.5 while the
    // object stays at x 0.
    shifted->GetComponent<BoxCollider2D>()->SetOffset({1, 0});
    struct Case {
        GameObject* object;
        glm::vec2 from;
        glm::vec2 closest;
    };
    const Case cases[] = {
        {box, {5, 1}, {2, 1}},
        {box, {5, 5}, {2, 1.5f}},
        {box, {1, 1.2f}, {1, 1.2f}},  // inside: the point itself
        {turned, {13, 0}, {10.5f, 0}},
        {turned, {10, -4}, {10, -1}},
        {circle, {23, 4}, {20.6f, 0.8f}},
        {scaled, {33, 4}, {31.2f, 1.6f}},
        {shifted, {5, 40}, {1.5f, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name() + " from " + std::to_string(c.from.x) + "," + std::to_string(c.from.y));
        const glm::vec2 p = c.object->GetComponent<Collider2D>()->ClosestPoint(c.from);
        EXPECT_NEAR(p.x, c.closest.x, 1e-3f);
        EXPECT_NEAR(p.y, c.closest.y, 1e-3f);
    }
}

TEST_F(Physics2DTest, QueriesSeeObjectsWhereCodeJustMovedThem) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* box = Box("box", {0, 0}, {1, 1});
    box->transform().SetParent(&parent->transform());
    // The frame lets the world take in the box at its first place, so the queries below must
    // notice a move, not a new object.
    Frames(1);
    parent->transform().SetPosition({5, 0, 0});  // moving the parent carries the child's collider

    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.1f).empty());
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5, 0}, 0.1f)), std::vector<std::string>{"box"});
    const glm::vec2 p = box->GetComponent<Collider2D>()->ClosestPoint({8, 0});
    EXPECT_NEAR(p.x, 5.5f, 1e-4f);
}

TEST_F(Physics2DTest, DeactivatedObjectsAndDisabledCollidersAreInvisibleToQueriesAndTriggers) {
    GameObject* wall = Box("wall", {0, 0}, {1, 1});
    GameObject* ball = Ball("ball", {3, 0});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    GameObject* zone = Box("zone", {0, -3}, {4, 1}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Frames(1);
    // Shows that the query reaches all three, so the empty result further down can only come from
    // switching them off.
    ASSERT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 5.0f)), (std::vector<std::string>{"ball", "wall", "zone"}));

    // Two ways of leaving: the wall loses just its collider, the others their whole object.
    wall->GetComponent<Collider2D>()->SetEnabled(false);
    ball->SetActive(false);
    zone->SetActive(false);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 5.0f).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

    // A ball falling through the switched-off zone tells it nothing.
    Ball("faller", {0, 0});
    // The faller starts inside the disabled wall. It must have dropped out of the radius of 5 by
    // the last query, whose list does not name it.
    Frames(60);
    EXPECT_TRUE(zoneLog->events.empty());

    wall->GetComponent<Collider2D>()->SetEnabled(true);
    ball->SetActive(true);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 5.0f)), (std::vector<std::string>{"ball", "wall"}));
}

TEST_F(Physics2DTest, QueriesSkipTriggersWhenToldTo) {
    Box("zone", {0, 0}, {1, 1}, true);
    Box("solid", {0, 0}, {1, 1});
    // The setting is shared by the whole process, so the result is kept in a variable and the
    // setting put back before anything is compared.
    Physics2D::SetQueriesHitTriggers(false);
    const auto found = Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f));
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(found, std::vector<std::string>{"solid"});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f)), (std::vector<std::string>{"solid", "zone"}));
}

}  // namespace
