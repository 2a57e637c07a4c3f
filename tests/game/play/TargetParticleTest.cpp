#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/play/FluidParticle.h"
#include "game/play/HardTargetParticle.h"
#include "tests/game/play/PlaySceneFixture.h"

namespace {

class TargetParticleTest : public PlaySceneTest {
protected:
    // A 4 × 4 picture under a 2 × 2 hard layer.
    void LaunchLayers() {
        SavePicture("picture", 4, 4);
        SavePicture("hard", 2, 2, [](int, int) { return Color(0.4f, 0.4f, 0.4f, 1.0f); });
        UseLevel({{"Texture", "test/picture"}, {"HardTargetTexture", "test/hard"}});
        Launch();
    }
};

TEST_F(TargetParticleTest, HealthChangesAreIgnoredOnceDeadAndAZeroChangeRaisesNothing) {
    LaunchLayers();
    TargetParticle* target = Main()->TargetAt(1, 1);
    ::Health& health = *target->Health();
    std::vector<std::string> events;
    health.OnHealthChanged().Add([&] { events.push_back("changed"); });
    health.OnUnitKilled().Add([&] { events.push_back("killed"); });
    int damaged = 0, killed = 0;
    target->OnDamaged().Add([&](TargetParticle*) { ++damaged; });
    target->OnKilled().Add([&](TargetParticle*) { ++killed; });

    health.AddHealth(0.0f);
    EXPECT_TRUE(events.empty());
    target->TakeDamage(97.0f);
    events.clear();
    target->TakeDamage(10.0f);  // 3 → −7
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "killed"}));
    EXPECT_FLOAT_EQ(health.CurrentHp(), -7.0f);
    target->TakeDamage(5.0f);
    health.AddHealth(50.0f);
    EXPECT_FLOAT_EQ(health.CurrentHp(), -7.0f);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(damaged, 3);  // raised for the dead target too
    EXPECT_EQ(Game()->DetachedResources(), 1);
}

TEST_F(TargetParticleTest, APixelBlendsTowardsItsHeatColourAsItLosesHitPoints) {
    LaunchLayers();
    TargetParticle* target = Main()->TargetAt(2, 2);
    const Color original = target->OriginalColor(), heat = target->GetHeatColor();
    EXPECT_EQ(target->CurrentColor(), original);
    target->TakeDamage(75.0f);
    EXPECT_EQ(target->CurrentColor(), heat + (original - heat) * 0.25f);
}

TEST_F(TargetParticleTest, AHardCellGlowsByFactorUnclampedPastDeath) {
    LaunchLayers();
    TargetParticle* hard = Hard()->TargetAt(0, 0);
    ASSERT_TRUE(hard);
    const Material& material = *hard->Renderer()->sharedMaterial();
    EXPECT_FLOAT_EQ(material.GetFloat(HardTargetParticle::SHADER_PARAMETER_INTERPOLATOR_FACTOR), 0.0f);
    hard->TakeDamage(17.0f);
    hard->TakeDamage(10.0f);  // 3 → −7 of 20
    EXPECT_NEAR(material.GetFloat("_Factor"), 1.35f, 1e-5f);
    EXPECT_EQ(hard->CurrentColor(), hard->OriginalColor());
}

TEST_F(TargetParticleTest, AHardCellLeftAloneRegainsHitPointsOnEveryOtherFrame) {
    struct Case {
        bool heatLook;
        float perSecond;
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.heatLook ? "heat look on" : "heat look off");
        Patch("GameSettings", {{"TargetChangeColorByHeat", c.heatLook}});
        LaunchLayers();
        TargetParticle* hard = Hard()->TargetAt(1, 1);
        hard->TakeDamage(10.0f);
        Seconds(1.0f);
        EXPECT_NEAR(hard->Health()->CurrentHp(), 10.0f + c.perSecond, 0.1f);
        engine.reset();
    }
}

TEST_F(TargetParticleTest, AnIdlePixelLeavesTheUpdateListAndRejoinsWhenHit) {
    LaunchLayers();
    TargetParticle* pixel = Main()->TargetAt(0, 3);
    TargetParticle* hard = Hard()->TargetAt(0, 1);
    EXPECT_FALSE(pixel->updateEnabled());
    EXPECT_FALSE(hard->updateEnabled());
    pixel->TakeDamage(10.0f);
    hard->TakeDamage(5.0f);
    EXPECT_TRUE(pixel->updateEnabled());
    Frames(2);
    // Nothing regenerates a main pixel: it is idle again though damaged; the hard cell keeps
    // healing until full, then idles too.
    EXPECT_FALSE(pixel->updateEnabled());
    EXPECT_FLOAT_EQ(pixel->Health()->CurrentHp(), 90.0f);
    EXPECT_TRUE(hard->updateEnabled());
    Seconds(6.0f);
    EXPECT_GE(hard->Health()->CurrentHp(), 20.0f);
    EXPECT_FALSE(hard->updateEnabled());
}

TEST_F(TargetParticleTest, AMeltedPixelShowsItsDropAndEveryNthMeltDoesWhenShared) {
    Patch("GameSettings", {{"FluidByTarget", 0.25f}});
    LaunchLayers();
    const int32_t before = TargetParticle::spawnedParticles();
    for (int i = 0; i < 4; ++i) {
        TargetParticle* pixel = Main()->TargetAt(i, 0);
        FluidParticle* drop = pixel->fluid();
        const glm::vec3 at = pixel->transform().position();
        pixel->TakeDamage(1000.0f);
        EXPECT_FALSE(pixel->gameObject().activeSelf());
        EXPECT_FALSE(pixel->collider()->enabled());
        EXPECT_EQ(drop->gameObject().activeSelf(), (before + i) % 4 == 0) << "melt " << i;
        if (drop->gameObject().activeSelf()) {
            const glm::vec3 p = drop->transform().position();
            EXPECT_GE(p.x, at.x);
            EXPECT_LE(p.x, at.x + 0.1f + 1e-4f);
            EXPECT_GE(p.y, at.y);
            EXPECT_EQ(drop->TargetOriginalColor(), pixel->OriginalColor());
        }
    }
    EXPECT_EQ(TargetParticle::spawnedParticles(), before + 4);
    EXPECT_EQ(Game()->DetachedResources(), 4);
}

TEST_F(TargetParticleTest, WithoutMeltingAHardCellLeavesNoDropButItsEffectAndStillCounts) {
    Patch("GameSettings", {{"HardTargetShouldGenerateParticleWhenMelted", false}});
    LaunchLayers();
    TargetParticle* hard = Hard()->TargetAt(1, 0);
    FluidParticle* drop = hard->fluid();
    const glm::vec3 at = hard->transform().position();
    hard->TakeDamage(100.0f);
    EXPECT_FALSE(drop->gameObject().activeSelf());
    EXPECT_FALSE(hard->gameObject().activeSelf());
    EXPECT_EQ(Game()->DetachedResources(), 1);
    auto effect = [this]() -> GameObject* {
        for (const auto& object : ActiveScene().objects())
            if (object->IsAlive() && object->name() == "HardTargetDestroyEffect") return object.get();
        return nullptr;
    };
    ASSERT_TRUE(effect());
    EXPECT_LT(glm::distance(effect()->transform().position(), at), 1e-4f);
    Seconds(3.2f);
    EXPECT_FALSE(effect()) << "the effect is removed three seconds later";
}

}  // namespace
