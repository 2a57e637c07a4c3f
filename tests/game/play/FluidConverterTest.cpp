/*
 * Runs the real melting scene and checks what becomes of fluid drops: caught drops turn into
 * coins, a miss pays nothing, and drops are drawn as tinted liquid. Most tests launch, start the
 * level, place drops with Drop and let frames pass, then read payouts, which the base fixture
 * fills from the coin subject, and GatheredResources, which holds what is not yet paid, counted in
 * drops rather than coins. Settings and saved upgrade levels are put in place before Launch where
 * a test needs its own. The multiplier sign and the fuel tank are checked here too, as upgrades
 * change them while the scene runs.
 */
#include <fstream>

#include "engine/core/Report.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/play/Coin.h"
#include "engine/render/TextMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/play/GasCylinder.h"
#include "game/settings/GameSettings.h"
#include "tests/game/play/FluidTestSupport.h"

namespace {

// Reads the report as one JSON object a line and returns those of the wanted kind in file order.
// An object without a kind is treated as having an empty one, so it is passed over here. Close the
// report before calling this, so that what was written is in the file.
std::vector<nlohmann::json> ReportLines(const std::filesystem::path& file, const std::string& kind) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto each = nlohmann::json::parse(line, nullptr, false);
        if (each.value("kind", "") == kind) lines.push_back(each);
    }
    return lines;
}

// Adds a spot inside the trigger to the base fixture's spot above it, so a test can have a drop
// caught without waiting for it to fall.
class FluidConverterTest : public FluidSceneTest {
protected:
    // Inside the trigger: caught at the next physics step, whatever the frame.
    glm::vec3 InsideConverter(float dx = 0.0f) const {
        const Bounds bounds = Converter().GetComponent<BoxCollider2D>()->bounds();
        return {bounds.center.x + dx, bounds.center.y, 0.0f};
    }
};

// Follows a pixel from damage to money. The flames are out, so the five cells damaged below are
// the ones that melt, and the five catches, the coins and the report lines can be compared
// exactly.
TEST_F(FluidConverterTest, MeltedPixelsFallIntoTheConverterAndPayCoins) {
    const auto file = prefs.dir() / "report.jsonl";
    ASSERT_TRUE(Report::Open(file));
    Launch();
    StartWithoutFlames();
    std::vector<Color> caught;
    // The drop is read inside the callback because its object is already switched off by then; the
    // colour is copied out so that the checks below don't depend on the drop.
    auto observer = Converter().FluidParticleGatheredSubject().Subscribe([&](FluidParticle* const& drop) {
        EXPECT_FALSE(drop->gameObject().activeSelf()) << "a drop is published already switched off";
        caught.push_back(drop->TargetOriginalColor());
    });
    ASSERT_GE(Main()->TargetsMade(), 5);
    // The damage is far beyond a cell's hit points, so one call melts it. The cells are the first
    // five of the bottom row, which must exist in the picture.
    for (int i = 0; i < 5; ++i) Main()->TakeDamage(i, 0, 1e6f);
    Seconds(4.0f);
    observer->Dispose();
    Report::Close();

    ASSERT_EQ(caught.size(), 5u);
    // The hex value is the colour (0.2, 0.6, 0.9) in bytes: 51 is 33, 153 is 99 and 229.5 rounds
    // up to 230, which is E6.
    for (const Color& color : caught) EXPECT_EQ(color.ToHex(), "#3399E6FF") << "the colour of the picture's pixel";
    EXPECT_EQ(CacheManager::Coins(), 6);  // 5 drops × 1.2
    EXPECT_EQ(Game()->LevelGainedCoins(), 6);
    const auto lines = ReportLines(file, "catch");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["color"], "#3399E6FF");
}

// At 1.2 coins a drop the running sums are 1.2, 1.4, 1.6, 1.8 and 2.0. The whole part is paid each
// time and the fraction carried over, so the fifth drop pays 2 and leaves nothing.
TEST_F(FluidConverterTest, DropsCaughtOnePerIntervalPayOneCoinEachAndTheRemainderAddsUp) {
    Launch();
    Game()->StartLevel();
    std::vector<int64_t> paidAt;
    for (int i = 0; i < 5; ++i) {
        Drop(InsideConverter());
        const size_t before = payouts.size();
        // Waits for this drop's payout before the next drop is made, for at most 30 frames or 0.6
        // s, which is longer than the 0.25 s interval. Without the limit a payout that never came
        // would hang the test.
        for (int f = 0; f < 30 && payouts.size() == before; ++f) Frames(1);
        paidAt.push_back(Time::frameCount());
    }
    EXPECT_EQ(payouts, (std::vector<int>{1, 1, 1, 1, 2}));
    // One payout per interval: 0.25 s is 12 or 13 frames of 0.02 s.
    for (size_t i = 1; i < paidAt.size(); ++i) {
        EXPECT_GE(paidAt[i] - paidAt[i - 1], 12);
        EXPECT_LE(paidAt[i] - paidAt[i - 1], 13);
    }
    EXPECT_NEAR(Converter().GatheredResources(), 0.0f, 1e-4f);
}

TEST_F(FluidConverterTest, ABurstOfTenDropsPaysTwelveCoinsAtOnceWithOneCoin) {
    Launch();
    Game()->StartLevel();
    Frames(1);
    // The drops stand 0.3 apart, from 1.5 left of the centre to 1.2 right of it, so that they are
    // caught together. Ten drops at 1.2 make exactly 12 coins, which must come as one payout and
    // one Coin object carrying the full amount.
    for (int i = 0; i < 10; ++i) Drop(InsideConverter(0.3f * (i - 5)));
    Frames(20);
    EXPECT_EQ(payouts, (std::vector<int>{12}));
    EXPECT_EQ(ActiveScene().FindObjectsOfType<Coin>().size(), 1u);
    EXPECT_EQ(ActiveScene().FindObjectOfType<Coin>()->Coins(), 12);
}

// A drop is worth 1.2 coins × the multiplier ÷ the share of targets that show a drop.
TEST_F(FluidConverterTest, OneDropPaysItsWholeCoinsAndKeepsTheRestInDrops) {
    struct Case {
        int multiplierLevel;  // 1 + 0.5 a level
        float fluidByTarget;
        int coins;
        float kept;
        const char* sign;
    };
    // The kept part is the unpaid coins divided by the worth of a drop. Of 2.4 coins 2 are paid,
    // and 0.4 / 2.4 leaves a sixth of a drop; of 1.8 coins 1 is paid, and 0.8 / 1.8 leaves about
    // 0.444.
    const Case cases[] = {
        {2, 1.0f, 2, 1.0f / 6.0f, "x2"},   // 2.4 coins
        {0, 0.5f, 2, 1.0f / 6.0f, ""},     // 2.4 coins: one drop for two targets
        {1, 1.0f, 1, 0.8f / 1.8f, "x1.5"}, // 1.8 coins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        // The list belongs to the fixture and outlives the launches in this loop, so the last
        // case's payout has to be cleared out.
        payouts.clear();
        PlayerPrefs::SetInt("UPGRADE_LEVEL_CoinMultiplier", c.multiplierLevel);
        Patch("GameSettings", {{"FluidByTarget", c.fluidByTarget}});
        Launch();
        GameObject& sign = Converter().transform().Find("MultiplierSign")->gameObject();
        EXPECT_EQ(sign.activeSelf(), c.multiplierLevel > 0);
        if (c.multiplierLevel > 0) {
            EXPECT_EQ(Converter().GetComponentInChildren<TextMesh>()->text, c.sign);
        }
        Game()->StartLevel();
        Drop(InsideConverter());
        Frames(20);
        EXPECT_EQ(payouts, (std::vector<int>{c.coins}));
        EXPECT_NEAR(Converter().GatheredResources(), c.kept, 1e-4f);
        // Ends this case's engine so that the next Launch builds the scene again from the newly
        // patched settings and saved level.
        engine.reset();
    }
}

TEST_F(FluidConverterTest, TheSignShowsOnlyAboveOneAndNeverGoesDown) {
    Launch();
    GameObject& sign = Converter().transform().Find("MultiplierSign")->gameObject();
    EXPECT_FALSE(sign.activeSelf());
    // No frame runs between the upgrade and the checks, so the sign has to follow the change
    // within this call. One level adds 0.5, giving x1.5.
    CacheManager::IncreaseUpgradeLevel(UpgradeType::CoinMultiplier, 1);
    EXPECT_TRUE(sign.activeSelf());
    EXPECT_EQ(Converter().GetComponentInChildren<TextMesh>()->text, "x1.5");
    // The level falls back, but the converter keeps the highest multiplier it has reached.
    CacheManager::IncreaseUpgradeLevel(UpgradeType::CoinMultiplier, -1);
    EXPECT_FLOAT_EQ(Converter().CurrentMultiplier(), 1.5f);
    EXPECT_TRUE(sign.activeSelf());
    EXPECT_EQ(Converter().GetComponentInChildren<TextMesh>()->text, "x1.5");
}

// Catching and paying are separate steps: a drop is caught, switched off and published in the
// failed state too, but its coins wait until the level is in play again.
TEST_F(FluidConverterTest, ADropCaughtAfterFailingWaitsUntilPlayContinues) {
    Launch();
    Game()->StartLevel();
    int published = 0;
    auto observer = Converter().FluidParticleGatheredSubject().Subscribe([&](FluidParticle* const&) { ++published; });
    Game()->LevelFailed();
    FluidParticle* drop = Drop(InsideConverter());
    Seconds(1.0f);
    EXPECT_FALSE(drop->gameObject().activeSelf());
    EXPECT_EQ(published, 1) << "the colour bridge hears of the drop at once";
    EXPECT_TRUE(payouts.empty());
    // One whole drop is waiting, not 1.2: the store counts drops and turns them into coins at
    // payout.
    EXPECT_FLOAT_EQ(Converter().GatheredResources(), 1.0f);

    Game()->StartLevel();  // play goes on, as after a rewarded continue
    Seconds(0.5f);
    EXPECT_EQ(payouts, (std::vector<int>{1}));
    observer->Dispose();
}

TEST_F(FluidConverterTest, ADropThatMissesTheConverterIsSwitchedOffByTheCatchAll) {
    Launch();
    Game()->StartLevel();
    const Bounds converter = Converter().GetComponent<BoxCollider2D>()->bounds();
    // Starts one unit left of the trigger's edge and level with its top, so the drop falls past
    // the converter and something below has to switch it off.
    FluidParticle* drop = Drop({converter.min().x - 1.0f, converter.max().y, 0.0f});
    Seconds(2.0f);
    EXPECT_FALSE(drop->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Converter().GatheredResources(), 0.0f);
    EXPECT_TRUE(payouts.empty());
}

TEST_F(FluidConverterTest, TheTankGrowsWithMaxFuelAndNeverShrinks) {
    PlayerPrefs::SetInt("UPGRADE_LEVEL_MaxFuel", 1);
    Launch();
    GasCylinder& tank = *ActiveScene().FindObjectOfType<GasCylinder>();
    const auto scale = [&] { return tank.transform().localScale().x; };
    EXPECT_FLOAT_EQ(scale(), tank.ScaleForLevel(1));
    // Levels 0..max spread the minimum to the maximum scale in equal steps.
    const auto& settings = ObjectExtensions::GameSettings(nullptr);
    // The minimum belongs to level 0 and the maximum to one past the highest upgrade level, so the
    // range is split into maxLevel + 1 equal steps.
    EXPECT_FLOAT_EQ(tank.ScaleForLevel(0), settings.GasCyliderMinScale);
    const int maxLevel = settings.GetUpgradeData(UpgradeType::MaxFuel)->GetMaxLevel();
    EXPECT_NEAR(tank.ScaleForLevel(maxLevel + 1), settings.GasCyliderMaxScale, 1e-5f);

    // The saved level goes from 1 to 3. The tank jumps at once to the scale of level 2, one below
    // the new level, and from there grows to level 3 over the scale duration.
    CacheManager::IncreaseUpgradeLevel(UpgradeType::MaxFuel, 2);  // a jump of two
    EXPECT_FLOAT_EQ(scale(), tank.ScaleForLevel(2)) << "grows from just below the new level";
    Frames(1);
    EXPECT_GT(scale(), tank.ScaleForLevel(2) - 0.05f);
    Seconds(settings.GasCyliderScaleDuration + 0.1f);
    EXPECT_FLOAT_EQ(scale(), tank.ScaleForLevel(3));

    // The saved level drops to 2, yet the tank keeps both its level of 3 and its size.
    CacheManager::IncreaseUpgradeLevel(UpgradeType::MaxFuel, -1);
    Seconds(1.0f);
    EXPECT_EQ(tank.CurrentMaxFuelLevel(), 3);
    EXPECT_FLOAT_EQ(scale(), tank.ScaleForLevel(3));
}

// Drawn for real: the splats go to the graphics side's field and the surface shades it there.
TEST_F(FluidConverterTest, TheSurfaceDrawsDropsAsOneTintedLiquid) {
    LaunchInWindow();
    if (render->headless()) GTEST_SKIP() << "no OpenGL window; run under xvfb-run";
    const Camera& camera = *Camera::main();
    // Reads the frame's pixel at a world position. Camera coordinates are relative to the game's
    // area of the window, so the screen origin has to be added to index the captured frame.
    const auto screenPixel = [&](const Texture2D& frame, glm::vec2 world) {
        const glm::vec3 at = camera.WorldToScreenPoint(glm::vec3(world, 0.0f));
        return frame.GetPixel(Screen::origin().x + static_cast<int>(at.x), Screen::origin().y + static_cast<int>(at.y));
    };
    const glm::vec2 at{-2.5f, 3.0f};  // over the picture, clear of the arm
    const glm::vec2 middle = at + glm::vec2(0.05f, -0.4f);  // under the centres, clear of the light rim on top
    const glm::vec2 away = at + glm::vec2(1.5f, 0.0f);
    const auto before = render->CaptureFrame();
    // The centres are 0.1 apart, and the sampled point lies halfway between them, so both colours
    // should reach it. Bodies left dynamic would fall away from that point.
    for (FluidParticle* drop : {Drop(glm::vec3(at, 0.0f), Color::red()), Drop(glm::vec3(at, 0.0f) + glm::vec3(0.1f, 0, 0), Color::blue())})
        drop->body()->SetBodyType(RigidbodyType2D::Kinematic);  // held where the test looks
    Frames(1);
    const auto after = render->CaptureFrame();
    ASSERT_TRUE(before && after);

    const Color liquid = screenPixel(*after, middle);
    EXPECT_GT(liquid.r, 0.3f) << "neighbouring drops blend their colours";
    EXPECT_GT(liquid.b, 0.3f);
    // Red and blue drops bring no green, so a high green value would mean a whitish surface rather
    // than a blend of the two.
    EXPECT_LT(liquid.g, 0.5f * std::min(liquid.r, liquid.b)) << "tinted by the drops, not white";
    EXPECT_NE(Color32(liquid), Color32(screenPixel(*before, middle)));
    EXPECT_EQ(Color32(screenPixel(*after, away)), Color32(screenPixel(*before, away))) << "no liquid away from the drops";
    KeepShot("fluid_surface.png");
}

}  // namespace
