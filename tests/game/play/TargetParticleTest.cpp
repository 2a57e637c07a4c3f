/*
 * Drives the two target layers of a launched level through damage, healing and melting, and checks
 * what each hit leaves behind. Most tests damage cells directly by grid coordinates, so no gun has
 * to reach them; the last one goes through the world-space capsule query instead. Results are read
 * back from the layer itself, its canvas texture, the fluid drops in the scene and the game's
 * count of detached resources. Anything that takes time, such as healing or falling drops, is
 * reached by stepping the engine with Frames or Seconds.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/Rigidbody2D.h"
#include "game/play/FluidParticle.h"
#include "game/play/FluidPool.h"
#include "game/play/HardTargetParticle.h"
#include "tests/game/play/PlaySceneFixture.h"

namespace {

class TargetParticleTest : public PlaySceneTest {
protected:
    // A 4 × 4 picture under a 2 × 2 hard layer.
    void LaunchLayers() {
        // Both pictures and the level record have to be in place before Launch builds the grids
        // from them. The hard picture is half the main one on each side, so one hard cell covers 2
        // × 2 main pixels.
        SavePicture("picture", 4, 4);
        SavePicture("hard", 2, 2, [](int, int) { return Color(0.4f, 0.4f, 0.4f, 1.0f); });
        UseLevel({{"Texture", "test/picture"}, {"HardTargetTexture", "test/hard"}});
        Launch();
    }
};

// A main pixel starts at 100 hit points, so 97 leaves 3 and the next 10 takes it to −7: the
// killing blow is not clamped at zero. After that both damage and healing are dropped, so a dead
// cell can't be revived.
TEST_F(TargetParticleTest, HealthChangesAreIgnoredOnceDeadAndAZeroChangeDoesNothing) {
    LaunchLayers();
    MainTargetGenerator& picture = *Main();
    picture.AddHealth(1, 1, 0.0f);
    EXPECT_FALSE(picture.HasWork(1, 1)) << "a change of 0 is no change";
    picture.TakeDamage(1, 1, 97.0f);
    EXPECT_TRUE(picture.HasWork(1, 1));
    picture.TakeDamage(1, 1, 10.0f);  // 3 → −7
    EXPECT_FLOAT_EQ(picture.CurrentHp(1, 1), -7.0f);
    EXPECT_FALSE(picture.IsAlive(1, 1));
    picture.TakeDamage(1, 1, 5.0f);
    picture.AddHealth(1, 1, 50.0f);
    EXPECT_FLOAT_EQ(picture.CurrentHp(1, 1), -7.0f);
    // The hit taken after death must not report again, or one pixel would advance the progress
    // twice. One of the 16 pixels is gone, hence 15 alive.
    EXPECT_EQ(Game()->DetachedResources(), 1) << "reported once";
    EXPECT_EQ(picture.TargetsAlive(), 15);
}

TEST_F(TargetParticleTest, APixelBlendsTowardsItsHeatColourAsItLosesHitPointsAndIsDrawnSo) {
    LaunchLayers();
    const MainTargetGenerator& picture = *Main();
    const Color original = picture.OriginalColor(2, 2), heat = picture.GetHeatColor();
    EXPECT_EQ(picture.CurrentColor(2, 2), original);
    Main()->TakeDamage(2, 2, 75.0f);
    // Losing 75 of 100 hit points leaves a quarter, so the colour sits a quarter of the way back
    // from the heat colour to the original.
    const Color expected = heat + (original - heat) * 0.25f;
    EXPECT_EQ(picture.CurrentColor(2, 2), expected);
    // Both sides are reduced to Color32, so the comparison is made at 8 bits a channel and
    // rounding in the stored texel can't fail it.
    EXPECT_EQ(Color32(picture.Canvas().texture()->GetPixel(2, 2)), Color32(expected));
    EXPECT_EQ(Color32(picture.Canvas().texture()->GetPixel(1, 2)), Color32(original)) << "its neighbour is untouched";
}

// A hard cell has 20 hit points and its factor is the share lost: 17 damage gives 17 / 20 = 0.85,
// and 27 in total gives 1.35.
TEST_F(TargetParticleTest, AHardCellGlowsByFactorUnclampedPastDeath) {
    LaunchLayers();
    HardTargetGenerator& hard = *Hard();
    ASSERT_TRUE(hard.IsAlive(0, 0));
    EXPECT_FLOAT_EQ(hard.HeatFactor(0, 0), 0.0f);
    EXPECT_EQ(hard.CurrentColor(0, 0), hard.OriginalColor(0, 0));
    hard.TakeDamage(0, 0, 17.0f);
    EXPECT_NEAR(hard.HeatFactor(0, 0), 0.85f, 1e-5f);
    hard.TakeDamage(0, 0, 10.0f);  // 3 → −7 of 20
    EXPECT_NEAR(hard.HeatFactor(0, 0), 1.35f, 1e-5f);
    const Color glow = HardTargetParticle::Glow(hard.OriginalColor(0, 0), hard.GetHeatColor(), 1.35f);
    // The 0.35 beyond a factor of 1 adds 0.35 × 0.4 = 0.14 to the heat colour's red; a clamped
    // factor would add nothing.
    EXPECT_NEAR(glow.r, hard.GetHeatColor().r + 0.35f * 0.4f, 1e-5f) << "an overkill glows past the heat colour";
}

// Ten of 20 hit points are left, so one second later the cell should hold 11 with the heat look
// and 12 without it. The tolerance of 0.1 leaves room for healing that arrives in small steps.
TEST_F(TargetParticleTest, AHardCellLeftAloneRegainsHitPointsOnEveryOtherFrame) {
    struct Case {
        bool heatLook;
        float perSecond;
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.heatLook ? "heat look on" : "heat look off");
        Patch("GameSettings", {{"TargetChangeColorByHeat", c.heatLook}});
        LaunchLayers();
        Hard()->TakeDamage(1, 1, 10.0f);
        Seconds(1.0f);
        EXPECT_NEAR(Hard()->CurrentHp(1, 1), 10.0f + c.perSecond, 0.1f);
        // Dropping the engine ends this game, so the next case launches with its own setting and
        // undamaged cells.
        engine.reset();
    }
}

TEST_F(TargetParticleTest, AnIdlePictureLeavesTheUpdateListAndRejoinsWhenHit) {
    LaunchLayers();
    MainTargetGenerator& picture = *Main();
    HardTargetGenerator& hard = *Hard();
    EXPECT_FALSE(picture.updateEnabled());
    EXPECT_FALSE(hard.updateEnabled());
    picture.TakeDamage(0, 3, 10.0f);
    hard.TakeDamage(0, 1, 5.0f);
    EXPECT_TRUE(picture.updateEnabled());
    EXPECT_TRUE(picture.HasWork(0, 3));
    // Two frames are enough for the main layer to work off its one hit and leave the update list.
    Frames(2);
    // Nothing regenerates a main pixel: it is idle again though damaged; the hard cell keeps
    // healing until full, then idles too.
    EXPECT_FALSE(picture.HasWork(0, 3));
    EXPECT_FALSE(picture.updateEnabled());
    EXPECT_FLOAT_EQ(picture.CurrentHp(0, 3), 90.0f);
    EXPECT_TRUE(hard.updateEnabled());
    // The hard cell is 5 points short of 20. At the slower rate of 1 point a second that takes
    // about five seconds, so six leave a margin.
    Seconds(6.0f);
    EXPECT_GE(hard.CurrentHp(0, 1), 20.0f);
    EXPECT_FALSE(hard.updateEnabled());
}

// A share of 0.25 means one drop for every four melts. The melt counter is static and may already
// have counted melts of earlier tests, so the expected melt is worked out from its starting value:
// with 6 counted before, the third melt here (6 + 2 = 8) shows the drop.
TEST_F(TargetParticleTest, AMeltedPixelShowsADropOfItsColourAndEveryNthMeltDoesWhenShared) {
    Patch("GameSettings", {{"FluidByTarget", 0.25f}});
    LaunchLayers();
    MainTargetGenerator& picture = *Main();
    const int32_t before = TargetGenerator::spawnedParticles();
    int shownBefore = static_cast<int>(ActiveScene().FindObjectsOfType<FluidParticle>().size());
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at = picture.CellPosition(i, 0);
        picture.TakeDamage(i, 0, 1000.0f);
        EXPECT_FALSE(picture.IsAlive(i, 0));
        EXPECT_EQ(picture.Canvas().texture()->GetPixel(i, 0).a, 0.0f) << "a melted gap";
        const auto shown = ActiveScene().FindObjectsOfType<FluidParticle>();
        const bool showsDrop = (before + i) % 4 == 0;
        // No frame is stepped inside the loop, so no drop can move or be caught, and the number
        // shown can rise only by the drop of this melt.
        EXPECT_EQ(static_cast<int>(shown.size()), shownBefore + (showsDrop ? 1 : 0)) << "melt " << i;
        if (showsDrop) {
            FluidParticle* drop = nullptr;
            // The drop is found by place, not by its position in the list. Depth is left out of
            // the distance, as only x and y matter here.
            for (FluidParticle* d : shown)
                if (glm::distance(glm::vec2(d->transform().position()), glm::vec2(at)) < 0.2f) drop = d;
            ASSERT_TRUE(drop);
            const glm::vec3 p = drop->transform().position();
            EXPECT_GE(p.x, at.x);
            // A drop may appear up to 0.1 to the right of the cell's centre, and not below it.
            EXPECT_LE(p.x, at.x + 0.1f + 1e-4f);
            EXPECT_GE(p.y, at.y);
            EXPECT_EQ(drop->TargetOriginalColor(), picture.OriginalColor(i, 0));
        }
        shownBefore = static_cast<int>(shown.size());
    }
    EXPECT_EQ(TargetGenerator::spawnedParticles(), before + 4);
    EXPECT_EQ(Game()->DetachedResources(), 4);
}

TEST_F(TargetParticleTest, ADropSwitchedOffReturnsToThePoolAndComesBackAtRestWithTheNextColour) {
    LaunchLayers();
    FluidPool& pool = *ActiveScene().FindSystem<FluidPool>();
    // Counted before the first melt, so an unchanged number at the end shows that both melts were
    // served from drops already made.
    const int made = pool.madeDrops();
    Main()->TakeDamage(0, 0, 1000.0f);
    auto shown = ActiveScene().FindObjectsOfType<FluidParticle>();
    ASSERT_EQ(shown.size(), 1u);
    FluidParticle* drop = shown[0];
    // Five frames let the drop pick up speed; without them the zero velocity checked below would
    // not show that reuse resets it.
    Frames(5);
    drop->gameObject().SetActive(false);  // caught
    // Read after the drop is switched off, so it is already among the free ones and the next melt
    // takes the number down by one.
    const int free = pool.freeDrops();
    Main()->TakeDamage(3, 3, 1000.0f);
    EXPECT_EQ(pool.freeDrops(), free - 1);
    EXPECT_TRUE(drop->gameObject().activeSelf()) << "the drop last switched off is reused first";
    EXPECT_EQ(drop->TargetOriginalColor(), Main()->OriginalColor(3, 3));
    EXPECT_EQ(drop->body()->velocity(), glm::vec2(0.0f));
    EXPECT_EQ(pool.madeDrops(), made) << "no drop made while melting";
}

TEST_F(TargetParticleTest, WithoutMeltingAHardCellLeavesNoDropButItsEffectAndStillCounts) {
    Patch("GameSettings", {{"HardTargetShouldGenerateParticleWhenMelted", false}});
    LaunchLayers();
    const glm::vec3 at = Hard()->CellPosition(1, 0);
    Hard()->TakeDamage(1, 0, 100.0f);
    EXPECT_TRUE(ActiveScene().FindObjectsOfType<FluidParticle>().empty());
    EXPECT_FALSE(Hard()->IsAlive(1, 0));
    EXPECT_EQ(Game()->DetachedResources(), 1);
    // Looks the effect up by name on each call, so the same check serves before and after it
    // disappears. Objects that are no longer alive are passed over, since they may still be
    // listed.
    auto effect = [this]() -> GameObject* {
        for (const auto& object : ActiveScene().objects())
            if (object->IsAlive() && object->name() == "HardTargetDestroyEffect") return object.get();
        return nullptr;
    };
    ASSERT_TRUE(effect());
    EXPECT_LT(glm::distance(effect()->transform().position(), at), 1e-4f);
    // The extra 0.2 seconds put the check clearly past the effect's three-second life.
    Seconds(3.2f);
    EXPECT_FALSE(effect()) << "the effect is removed three seconds later";
}

TEST_F(TargetParticleTest, TheFlameAndExplosionsHitExactlyTheCellsUnderThem) {
    LaunchWithPicture(10, 10);
    MainTargetGenerator& picture = *Main();
    const float c = picture.CellSize() * picture.transform().lossyScale().x;  // a cell in world units
    const glm::vec3 origin = picture.transform().position();
    // Turns grid units into world units: cell (x, y) spans x to x + 1 and y to y + 1 from the
    // picture's origin, so 2.5 is the middle of cell 2. Only offset and scale are applied, which
    // fits a picture that is not rotated.
    auto world = [&](float gx, float gy) { return glm::vec2(origin) + glm::vec2(gx, gy) * c; };
    struct Case {
        const char* what;
        glm::vec2 a, b;  // grid units
        float radius;    // grid units
        int hits;
    };
    // The steep line follows y = x − 0.3 and crosses (0,0), (1,0), (1,1), (2,1), (2,2), (3,2) and
    // (3,3), which makes 7. It passes the grid corners at about 0.21, well over its radius of
    // 0.05, so no further cell is touched.
    for (const Case& k : {Case{"a point inside one cell", {2.5f, 2.5f}, {2.5f, 2.5f}, 0.1f, 1},
                          Case{"a disc over a corner", {5.0f, 5.0f}, {5.0f, 5.0f}, 0.5f, 4},
                          Case{"a row of cells", {1.5f, 7.5f}, {6.5f, 7.5f}, 0.2f, 6},
                          Case{"a steep line, clear of the corners", {0.5f, 0.2f}, {3.5f, 3.2f}, 0.05f, 7},
                          Case{"beyond the picture", {-3.0f, 5.0f}, {-1.0f, 5.0f}, 0.5f, 0}}) {
        SCOPED_TRACE(k.what);
        const int before = picture.TargetsAlive();
        EXPECT_EQ(picture.DamageCapsule(world(k.a.x, k.a.y), world(k.b.x, k.b.y), k.radius * c, 1.0f), k.hits);
        // One point of damage kills nothing, so the returned number counts cells hit, not cells
        // melted.
        EXPECT_EQ(picture.TargetsAlive(), before);
    }
    EXPECT_FLOAT_EQ(picture.CurrentHp(2, 2), 98.0f) << "under the point and the line";
    EXPECT_FLOAT_EQ(picture.CurrentHp(5, 5), 99.0f);
    EXPECT_FLOAT_EQ(picture.CurrentHp(4, 4), 99.0f);
    EXPECT_FLOAT_EQ(picture.CurrentHp(1, 2), 100.0f);
}

}  // namespace
