#include <gtest/gtest.h>

#include "tests/game/play/PlaySceneFixture.h"

namespace {

class TargetGenerationTest : public PlaySceneTest {};

TEST_F(TargetGenerationTest, AFortyByThirtyPictureBuildsOneTargetPerPixelOnTheCellGrid) {
    LogCapture log;
    LaunchWithPicture(40, 30);
    EXPECT_TRUE(log.Contains("OnMainTargetGenerated. Number of main targets: 1200"));
    EXPECT_EQ(Game()->GetMaxProgress(), 1200);
    ASSERT_EQ(Main()->GridWidth(), 40);
    ASSERT_EQ(Main()->GridHeight(), 30);
    EXPECT_EQ(LiveTargets(*Main()), 1200);
    struct Cell {
        int x, y;
        glm::vec3 local;
    };
    for (const Cell& cell : {Cell{0, 0, {0.25f, 0.25f, 0.0f}}, Cell{39, 29, {19.75f, 14.75f, 0.0f}},
                             Cell{7, 20, {3.75f, 10.25f, 0.0f}}}) {
        const TargetParticle* target = Main()->TargetAt(cell.x, cell.y);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->PositionIndexX(), cell.x);
        EXPECT_EQ(target->PositionIndexY(), cell.y);
        const glm::vec3 p = target->transform().localPosition();
        EXPECT_NEAR(p.x, cell.local.x, 1e-4f);
        EXPECT_NEAR(p.y, cell.local.y, 1e-4f);
        EXPECT_NEAR(p.z, cell.local.z, 1e-4f);
        // The cell's 0.5, grown by the random size noise of at most 0.1 per axis.
        const glm::vec3 s = target->transform().localScale();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(s[axis], 0.5f);
            EXPECT_LE(s[axis], 0.6f);
        }
        EXPECT_EQ(target->OriginalColor(), Color(0.2f, 0.6f, 0.8f, 1.0f));
        EXPECT_EQ(target->CurrentColor(), target->OriginalColor());
    }
    // Every pixel holds its drop ready, hidden.
    const TargetParticle* corner = Main()->TargetAt(0, 0);
    ASSERT_TRUE(corner->fluid());
    EXPECT_FALSE(corner->fluid()->gameObject().activeSelf());
    EXPECT_TRUE(corner->fluid()->gameObject().CompareTag("Fluid"));
}

TEST_F(TargetGenerationTest, TransparentPixelsMakeNothingAndAnyAlphaAboveZeroMakesATarget) {
    LogCapture log;
    // Column 0: alpha 0; column 1: alpha 1/255; the rest transparent too.
    LaunchWithPicture(4, 3, [](int x, int) { return Color(0.9f, 0.1f, 0.1f, x == 1 ? 1.0f / 255.0f : 0.0f); });
    EXPECT_TRUE(log.Contains("OnMainTargetGenerated. Number of main targets: 3"));
    EXPECT_EQ(Main()->TargetAt(0, 0), nullptr);
    const TargetParticle* faint = Main()->TargetAt(1, 2);
    ASSERT_TRUE(faint);
    EXPECT_NEAR(faint->OriginalColor().a, 1.0f / 255.0f, 1e-6f);
}

// A picture with nothing to melt could never be won: the level is skipped, and with no other
// level the game says so on a screen rather than starting a level without end.
TEST_F(TargetGenerationTest, AnEmptyPictureIsSkippedAndTheGameSaysWhy) {
    LogCapture log;
    SavePicture("picture", 6, 6, [](int, int) { return Color::clear(); });
    UseLevel({{"Texture", "test/picture"}});
    Start();
    EXPECT_TRUE(log.ContainsSubstring("settings/levels/Test_Play.json: field 'Texture' has no opaque pixel"));
    EXPECT_TRUE(log.ContainsSubstring("the game cannot start: settings/LevelSettings.json lists no level"));
    EXPECT_FALSE(Game());
}

TEST_F(TargetGenerationTest, TheHardLayerIsResampledToCoverTheMainPictureAndCountsToo) {
    struct Case {
        int mainWidth, mainHeight, hardWidth, hardHeight;
    };
    for (const Case& c : {Case{40, 30, 7, 5}, Case{41, 31, 64, 64}}) {
        SCOPED_TRACE(testing::Message() << c.mainWidth << "x" << c.mainHeight << " over " << c.hardWidth << "x"
                                        << c.hardHeight);
        LogCapture log;
        SavePicture("picture", c.mainWidth, c.mainHeight);
        SavePicture("hard", c.hardWidth, c.hardHeight, [](int, int) { return Color(0.5f, 0.5f, 0.5f, 1.0f); });
        UseLevel({{"Texture", "test/picture"}, {"HardTargetTexture", "test/hard"}});
        Launch();
        ASSERT_EQ(Hard()->GridWidth(), 20);
        ASSERT_EQ(Hard()->GridHeight(), 15);
        EXPECT_TRUE(log.Contains("OnHardTargetGenerated. Number of hard targets: 300"));
        EXPECT_EQ(Game()->GetMaxProgress(), c.mainWidth * c.mainHeight + 300);
        EXPECT_FALSE(Hard()->HasResizedTexture());
        // Cells of one local unit, no noise: the layer spans the same 20 × 15 as the picture.
        const TargetParticle* last = Hard()->TargetAt(19, 14);
        ASSERT_TRUE(last);
        EXPECT_NEAR(last->transform().localPosition().x, 19.5f, 1e-4f);
        EXPECT_NEAR(last->transform().localPosition().y, 14.5f, 1e-4f);
        EXPECT_NEAR(last->transform().localScale().x, 1.0f, 1e-5f);
        engine.reset();
    }
}

TEST_F(TargetGenerationTest, TheMainLayerTakesTheLevelsHeatColourAndTheHardLayerTheSettingsOne) {
    SavePicture("picture", 4, 4);
    SavePicture("hard", 2, 2);
    UseLevel({{"Texture", "test/picture"},
              {"HardTargetTexture", "test/hard"},
              {"UseLevelSpecificHeatColor", true},
              {"HeatColor", "#00ff00ff"}});
    Launch();
    const Color settingsHeat = ObjectExtensions::GameSettings(nullptr).TargetHeatColor;
    ASSERT_NE(settingsHeat, Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(Main()->TargetAt(0, 0)->GetHeatColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(Hard()->TargetAt(0, 0)->GetHeatColor(), settingsHeat);
}

TEST_F(TargetGenerationTest, BorderCollidersOnlyLeavesInnerPixelsUntouchableUntilANeighbourMelts) {
    Patch("GameSettings", {{"TargetParticleEnableBorderCollidersOnly", true}});
    LaunchWithPicture(5, 5);
    auto colliderOn = [this](int x, int y) { return Main()->TargetAt(x, y)->collider()->enabled(); };
    EXPECT_TRUE(colliderOn(0, 0));
    EXPECT_TRUE(colliderOn(4, 2));
    EXPECT_FALSE(colliderOn(2, 2));
    EXPECT_FALSE(colliderOn(1, 1));
    Main()->TargetAt(1, 2)->TakeDamage(1000.0f);
    EXPECT_TRUE(colliderOn(2, 2));
    EXPECT_TRUE(colliderOn(2, 1));
    EXPECT_FALSE(colliderOn(3, 2));
    EXPECT_EQ(Game()->DetachedResources(), 1);
}

}  // namespace
