/*
 * Checks the helpers that place a copy of a template at a transform, optionally for a limited
 * life, and the one that empties an object of its children. Each test starts from a scene holding
 * two markers at different positions, so a copy's position shows which transform was used.
 * Lifetimes are measured by running fixed 0.02 s frames.
 */
#include <gtest/gtest.h>

#include "kit/core/ComponentExtensions.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

class ComponentExtensionsTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([this](Scene&) {
            anchor = GameObject::Create("anchor")->AddComponent<Marker>();
            anchor->transform().SetPositionAndRotation({1, 2, 3}, glm::angleAxis(0.5f, glm::vec3(0, 0, 1)));
            other = GameObject::Create("other")->AddComponent<Marker>();
            other->transform().SetPosition({-4, 0, 0});
        });
    }

    struct Marker : Component {};

    // A template here is a factory, so each instantiation makes a new object; a default-built
    // Template has none.
    Template<Marker> effect{[] { return GameObject::Create("effect")->AddComponent<Marker>(); }};
    Marker* anchor = nullptr;
    Marker* other = nullptr;
};

TEST_F(ComponentExtensionsTest, CopyAtTheComponentsTransform) {
    Marker* copy = ComponentExtensions::InstantiateAtCurrentTransform(*anchor, effect, -1.0f);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(glm::angle(copy->transform().rotation()), 0.5f, 1e-5f);
    // Ref turns false once its object is destroyed, so it can be tested after frames in which a
    // raw pointer might dangle.
    Ref<Marker> kept(copy);
    Frames(200);  // -1: never destroyed by the helper
    EXPECT_TRUE(kept);
}

TEST_F(ComponentExtensionsTest, CopyAtAnotherTransformIsDestroyedAfterItsLife) {
    Ref<Marker> copy(ComponentExtensions::InstantiateAtTransform(*anchor, effect, &other->transform(), 3.0f));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().position(), glm::vec3(-4, 0, 0));
    Frames(140);  // 2.8 s
    EXPECT_TRUE(copy);
    // 155 frames make 3.1 s, just past the 3 s life.
    Frames(15);
    EXPECT_FALSE(copy);
}

TEST_F(ComponentExtensionsTest, MissingTemplateOrTransformGivesNothing) {
    EXPECT_EQ(ComponentExtensions::InstantiateAtCurrentTransform(*anchor, Template<Marker>(), 3.0f), nullptr);
    EXPECT_EQ(ComponentExtensions::InstantiateAtTransform(*anchor, effect, nullptr, 3.0f), nullptr);
    // Still the anchor and the other marker: a refused call leaves no half-made object in the
    // scene.
    EXPECT_EQ(engine.scenes().activeScene()->objectCount(), 2u);
}

TEST_F(ComponentExtensionsTest, RemoveAllChildren) {
    for (bool immediate : {false, true}) {
        for (int i = 0; i < 3; ++i) GameObject::Create("child", &anchor->transform());
        ComponentExtensions::RemoveAllChildren(*anchor, immediate);
        // Deferred removal still counts all three children until a frame has run; immediate
        // removal shows zero at once.
        EXPECT_EQ(anchor->transform().childCount(), immediate ? 0 : 3) << immediate;
        Frames(1);
        EXPECT_EQ(anchor->transform().childCount(), 0) << immediate;
    }
    // Only the children go; the component they hung under stays alive.
    EXPECT_TRUE(anchor->IsAlive());
}

}  // namespace
