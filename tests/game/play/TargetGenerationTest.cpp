#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/flow/CacheManager.h"
#include "game/play/FluidParticle.h"
#include "game/play/FluidPool.h"
#include "game/play/Gun.h"
#include "game/ui/ProgressUI.h"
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
    const MainTargetGenerator& picture = *Main();
    EXPECT_FLOAT_EQ(picture.CellSize(), 0.5f);
    for (const Cell& cell : {Cell{0, 0, {0.25f, 0.25f, 0.0f}}, Cell{39, 29, {19.75f, 14.75f, 0.0f}},
                             Cell{7, 20, {3.75f, 10.25f, 0.0f}}}) {
        ASSERT_TRUE(picture.IsAlive(cell.x, cell.y));
        const glm::vec3 p = picture.transform().InverseTransformPoint(picture.CellPosition(cell.x, cell.y));
        EXPECT_NEAR(p.x, cell.local.x, 1e-4f);
        EXPECT_NEAR(p.y, cell.local.y, 1e-4f);
        EXPECT_NEAR(p.z, cell.local.z, 1e-4f);
        EXPECT_EQ(picture.OriginalColor(cell.x, cell.y), Color(0.2f, 0.6f, 0.8f, 1.0f));
        EXPECT_EQ(picture.CurrentColor(cell.x, cell.y), picture.OriginalColor(cell.x, cell.y));
        EXPECT_FLOAT_EQ(picture.CurrentHp(cell.x, cell.y), 100.0f);
        // Drawn in its colour, in its own texel of the picture's one texture.
        EXPECT_EQ(Color32(picture.Canvas().texture()->GetPixel(cell.x, cell.y)), Color32(picture.OriginalColor(cell.x, cell.y)));
    }
    ASSERT_TRUE(picture.Renderer());
    EXPECT_EQ(picture.Renderer()->sprite()->size(), glm::vec2(20.0f, 15.0f)) << "the picture spans 40 × 30 cells of 0.5";
    // Drops wait hidden for the first melts.
    const FluidPool* pool = ActiveScene().FindSystem<FluidPool>();
    ASSERT_TRUE(pool);
    EXPECT_GT(pool->freeDrops(), 0);
    FluidParticle* drop = ActiveScene().FindObjectOfType<FluidParticle>(true);
    ASSERT_TRUE(drop);
    EXPECT_FALSE(drop->gameObject().activeSelf());
    EXPECT_TRUE(drop->gameObject().CompareTag("Fluid"));
}

// However fine the picture, its drops meet Box2D no smaller than a 64-pixel picture's (0.4 m
// across at four metres a unit): a finer one shows one drop for every few melted cells, as large
// as those cells together, and each caught drop pays for all of them. Coarse pictures' drops are
// large enough at two metres a unit.
TEST_F(TargetGenerationTest, AFinePicturesFluidIsCoarsenedAndPaysForEveryCell) {
    struct Case {
        int width, height;
        int cellsPerDrop;  // (a 64-pixel picture's cell ÷ this picture's)², rounded up
        float perSceneUnit;
    };
    for (const Case& c : {Case{16, 16, 1, 2.0f}, Case{40, 30, 1, 4.0f}, Case{64, 64, 1, 4.0f}, Case{100, 8, 3, 4.0f},
                          Case{128, 8, 4, 4.0f}, Case{256, 4, 16, 4.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        LaunchWithPicture(c.width, c.height);
        Game()->StartLevel();
        for (Gun* gun : ActiveScene().FindObjectsOfType<Gun>()) gun->SetEnabled(false);
        const int coins = CacheManager::Coins();
        const Box2DUnits& units = Physics2DWorld::Of(Main()->gameObject()).units();
        EXPECT_EQ(units.perSceneUnit, c.perSceneUnit);
        const int melts = 2 * c.cellsPerDrop;
        for (int x = 0; x < melts; ++x) Main()->TakeDamage(x, 0, 1e6f);
        const auto shown = ActiveScene().FindObjectsOfType<FluidParticle>();
        ASSERT_EQ(shown.size(), 2u) << "one drop for every " << c.cellsPerDrop << " cells";
        const float across = shown[0]->GetComponent<Collider2D>()->bounds().size().x * units.perSceneUnit;
        EXPECT_GE(across, 0.4f - 1e-4f);
        const float cell = 8.0f / static_cast<float>(std::max(c.width, c.height));  // fits the 8-unit box
        EXPECT_NEAR(across, 0.8f * cell * std::sqrt(static_cast<float>(c.cellsPerDrop)) * units.perSceneUnit, 1e-4f)
            << "as large as its cells together";
        Seconds(4.0f);
        EXPECT_EQ(ActiveScene().FindObjectsOfType<FluidParticle>().size(), 0u) << "both caught";
        EXPECT_EQ(CacheManager::Coins() - coins, static_cast<int>(std::floor(1.2f * static_cast<float>(melts))));
        engine.reset();
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(TargetGenerationTest, TransparentPixelsMakeNothingAndAnyAlphaAboveZeroMakesATarget) {
    LogCapture log;
    // Column 0: alpha 0; column 1: alpha 1/255; the rest transparent too.
    LaunchWithPicture(4, 3, [](int x, int) { return Color(0.9f, 0.1f, 0.1f, x == 1 ? 1.0f / 255.0f : 0.0f); });
    EXPECT_TRUE(log.Contains("OnMainTargetGenerated. Number of main targets: 3"));
    EXPECT_FALSE(Main()->HasTarget(0, 0));
    ASSERT_TRUE(Main()->HasTarget(1, 2));
    EXPECT_NEAR(Main()->OriginalColor(1, 2).a, 1.0f / 255.0f, 1e-6f);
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
        // The menu's progress bar reads its total once, when the main layer's report opens the
        // menu: the hard layer must have counted by then, or the bar fills before the level ends.
        ASSERT_TRUE(ActiveScene().FindObjectOfType<ProgressUI>(true));
        EXPECT_EQ(ActiveScene().FindObjectOfType<ProgressUI>(true)->maxProgress(), c.mainWidth * c.mainHeight + 300);
        EXPECT_FALSE(Hard()->HasResizedTexture());
        // Cells of one local unit, no noise: the layer spans the same 20 × 15 as the picture.
        ASSERT_TRUE(Hard()->IsAlive(19, 14));
        const glm::vec3 last = Hard()->transform().InverseTransformPoint(Hard()->CellPosition(19, 14));
        EXPECT_NEAR(last.x, 19.5f, 1e-4f);
        EXPECT_NEAR(last.y, 14.5f, 1e-4f);
        EXPECT_FLOAT_EQ(Hard()->CellSize(), 1.0f);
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
    EXPECT_EQ(Main()->GetHeatColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(Hard()->GetHeatColor(), settingsHeat);
}

TEST_F(TargetGenerationTest, BorderCollidersOnlyLeavesInnerPixelsUntouchableUntilANeighbourMelts) {
    Patch("GameSettings", {{"TargetParticleEnableBorderCollidersOnly", true}});
    LaunchWithPicture(5, 5);
    auto colliderOn = [this](int x, int y) { return Main()->IsReachable(x, y); };
    EXPECT_TRUE(colliderOn(0, 0));
    EXPECT_TRUE(colliderOn(4, 2));
    EXPECT_FALSE(colliderOn(2, 2));
    EXPECT_FALSE(colliderOn(1, 1));
    // An explosion over the whole picture reaches the border only.
    EXPECT_EQ(Main()->DamageCircle(Main()->CellPosition(2, 2), 10.0f, 1.0f), 16);
    EXPECT_FLOAT_EQ(Main()->CurrentHp(2, 2), 100.0f);
    Main()->TakeDamage(1, 2, 1000.0f);
    EXPECT_TRUE(colliderOn(2, 2));
    EXPECT_TRUE(colliderOn(2, 1));
    EXPECT_FALSE(colliderOn(3, 2));
    EXPECT_EQ(Game()->DetachedResources(), 1);
}

}  // namespace
