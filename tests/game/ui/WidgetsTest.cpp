/*
 * Checks the small displays of the game: the coin label, the fuel bar, the roulette of the victory
 * screen and the health bar. Coins and fuel run in the launched game, since their numbers come
 * from the saved balance, the patched settings and the player. Roulette and health bar are built
 * by hand on a canvas, so that each test decides where the pointer stands or which part is absent.
 * Most checks change a value, let frames pass and then read what is displayed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/flow/CacheManager.h"
#include "game/play/Player.h"
#include "game/play/Health.h"
#include "game/ui/FuelUIHandler.h"
#include "game/ui/HealthBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/LinearRoulette.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

class WidgetsTest : public ScreensTest {
protected:
    // std::stoi throws when the text does not begin with a number, so a blank label ends the test
    // with an exception.
    int ShownCoins() { return std::stoi(TextOf("CoinsPill", "CoinsText")); }
};

TEST_F(WidgetsTest, TheCoinLabelCountsToEveryNewBalanceInOneSecond) {
    // Added before Launch, so the label starts at 120 and does not count up to it.
    CacheManager::AddCoins(120);
    Launch();
    EXPECT_EQ(ShownCoins(), 120);
    CacheManager::RemoveCoins(25);
    Seconds(0.5f);
    EXPECT_GT(ShownCoins(), 95);
    EXPECT_LT(ShownCoins(), 120);
    // Together with the first half second this makes 1.05 s, just past the end of the count.
    Seconds(0.55f);
    EXPECT_EQ(ShownCoins(), 95);
}

TEST_F(WidgetsTest, AChangeDuringACountCarriesOnFromTheNumberShown) {
    CacheManager::AddCoins(1000);
    Launch();
    CacheManager::RemoveCoins(1000);
    Seconds(0.5f);
    const int shown = ShownCoins();
    // Also keeps the check below meaningful: a count that restarted from the balance of 0 would be
    // more than 40 away from this number.
    ASSERT_GT(shown, 100);  // well away from the balance the change starts from
    CacheManager::AddCoins(500);  // 0 -> 500
    Frames(1);
    // The margin of 40 leaves room for the one frame the new count has already run.
    EXPECT_NEAR(ShownCoins(), shown, 40);
    Seconds(1.05f);
    EXPECT_EQ(ShownCoins(), 500);
}

TEST_F(WidgetsTest, TheFuelBarsFullMarkCountsWholeMaxFuelPointsAsExtraPerkLevels) {
    Patch("perks/Perk_Fuel", {{"InitialValue", 20}, {"IncrementByLevel", 10}, {"MaxLevel", 5}});
    // Only the whole part of 2.7 counts, which gives the 2 in the sum below.
    Patch("upgrades/Upgrade_MaxFuel", {{"InitialValue", 2.7}, {"IncrementByLevel", 0}});
    Launch();
    EXPECT_EQ(FuelUIHandler::FullMark(), 90);  // 20 + 10 x (5 + 2)
    EXPECT_EQ(FuelUIHandler::WarningThreshold(), 10);
    Tap("Menu", "StartButton");

    Image* bar = Widget<Image>("FuelBar", "Fill");
    struct Case {
        int fuel;
        float fill;
        bool warning;
    };
    // The warning includes its threshold: 11 is still quiet, 10 is not. The fill is the fuel over
    // the full mark, so 45 of 90 is half.
    for (Case c : {Case{45, 0.5f, false}, Case{11, 11.0f / 90.0f, false}, Case{10, 10.0f / 90.0f, true}}) {
        Game()->Player()->SetCurrentFuel(c.fuel);
        Frames(1);
        EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-4f) << c.fuel;
        EXPECT_EQ(Shown("LowFuelWarning"), c.warning) << c.fuel;
    }
}

// The victory screen's roulette on its own: tiles in a row and a pointer placed by the test.
class RouletteTest : public UiTest {
protected:
    // Lays out four tiles 180 wide at a spacing of 200: x2 covers 100 to 280, x3 300 to 480, x5
    // 500 to 680 and the second x3 700 to 880. The roulette must exist before the screen, whose
    // view holds a pointer to it.
    void Build(int standardCoins) {
        LoadScene([&](Scene&) {
            Canvas* canvas = MakeCanvas("Canvas");
            std::vector<Text*> tiles;
            const char* labels[] = {"x2", "x3", "x5", "x3"};
            for (int i = 0; i < 4; ++i) {
                RectTransform* rect = MakeRect("Tile", canvas->transform(), Rect(100.0f + 200.0f * i, 800, 180, 120));
                Text* tile = rect->gameObject().AddComponent<Text>();
                tile->SetText(labels[i]);
                auto* bounce = rect->gameObject().AddComponent<Animator>();
                // Stopping and resetting the roulette switch this flag, so the animator of each
                // tile has to declare it.
                bounce->AddParameter(LinearRoulette::BounceFlag, AnimatorControllerParameterType::Bool);
                tiles.push_back(tile);
            }
            pointer = MakeRect("Pointer", canvas->transform(), Rect(0, 860, 10, 10));
            auto* sweep = pointer->gameObject().AddComponent<Animator>();
            roulette = canvas->gameObject().AddComponent<LinearRoulette>(sweep, pointer, tiles);
            multiplier = MakeRect("Multiplier", canvas->transform(), Rect(0, 0, 10, 10))->gameObject().AddComponent<Text>();
            reward = MakeRect("Reward", canvas->transform(), Rect(0, 0, 10, 10))->gameObject().AddComponent<Text>();
            screen = canvas->gameObject().AddComponent<LevelCompleted>(
                LevelCompleted::View{.roulette = roulette, .winRewardCoinsText = reward,
                                     .winRewardCoinsMultiplierText = multiplier},
                standardCoins);
            tileX5 = tiles[2];
        });
    }
    // Height 860 lies within the tiles, which reach from 800 to 920, so x alone decides which one
    // is hit. The frame lets the roulette and the screen take up the new position.
    void PointAt(float x) {
        pointer->SetAnchoredPosition({x, 860});
        Frames(1);
    }

    RectTransform* pointer = nullptr;
    LinearRoulette* roulette = nullptr;
    LevelCompleted* screen = nullptr;
    Text* multiplier = nullptr;
    Text* reward = nullptr;
    Text* tileX5 = nullptr;
};

TEST_F(RouletteTest, TheTileUnderThePointerSetsTheMultiplierAndTheLargerReward) {
    Build(40);
    PointAt(590);  // over "x5"
    EXPECT_EQ(roulette->currentValue, 5);
    EXPECT_EQ(multiplier->text(), "X5");
    // The standard 40 coins times 5; over x2 the same 40 give 80.
    EXPECT_EQ(reward->text(), "200");
    EXPECT_EQ(screen->currentMoreRewardCoins(), 200);

    PointAt(180);  // over "x2"
    EXPECT_EQ(reward->text(), "80");
    PointAt(2000);  // past every tile: the last multiplier stays
    EXPECT_EQ(multiplier->text(), "X2");
}

TEST_F(RouletteTest, StoppingBouncesTheTileUnderThePointerAndRestartingCalmsIt) {
    Build(40);
    PointAt(590);
    roulette->StopPointer();
    auto* bounce = tileX5->GetComponent<Animator>();
    EXPECT_TRUE(bounce->GetBool(LinearRoulette::BounceFlag));
    // The pointer is stopped by setting its animator's speed to 0, and turned again by setting it
    // back to 1.
    EXPECT_EQ(pointer->GetComponent<Animator>()->speed(), 0.0f);
    // The reset is called on the screen and reaches the roulette through it, calming the tile and
    // starting the pointer.
    screen->ResetView();
    EXPECT_FALSE(bounce->GetBool(LinearRoulette::BounceFlag));
    EXPECT_EQ(pointer->GetComponent<Animator>()->speed(), 1.0f);
}

TEST_F(RouletteTest, AClosedVideoWithoutRewardTurnsThePointerAgain) {
    Build(40);
    PointAt(590);
    roulette->StopPointer();
    // Set by hand in place of a video. The screen acts on the flag in its next frame and clears
    // it, so one closing is handled once.
    screen->moreCoinsClosed = true;
    Frames(1);
    EXPECT_FALSE(screen->moreCoinsClosed);
    EXPECT_EQ(pointer->GetComponent<Animator>()->speed(), 1.0f);

    LogCapture log;
    bool movedOn = false;
    screen->onCompleteWithMoreCoins.Add([&] { movedOn = true; });
    // With both flags set the same frame takes the other path: it logs the reward and raises the
    // completion event. Both flags are cleared afterwards.
    screen->moreCoinsClosed = screen->moreCoinsRewarded = true;
    Frames(1);
    EXPECT_TRUE(log.Contains("Reward coins amount: 200, multiplier: 5"));
    EXPECT_TRUE(movedOn);
    EXPECT_FALSE(screen->moreCoinsClosed || screen->moreCoinsRewarded);
}

}  // namespace

namespace {

class HealthBarTest : public UiTest {
protected:
    struct Bar {
        Health* health = nullptr;
        Image* fill = nullptr;
        GameObject* root = nullptr;
    };
    // Without a fill the image still exists on the root, but the bar is handed null. The bar
    // component sits on the canvas and not on the root, so hiding the root does not switch off the
    // bar itself.
    Bar Make(HealthBar::Settings settings, bool withFill = true) {
        Bar bar;
        LoadScene([&](Scene&) {
            Canvas* canvas = MakeCanvas("Canvas");
            RectTransform* root = MakeRect("Root", canvas->transform(), Rect(0, 0, 100, 20));
            bar.root = &root->gameObject();
            Image* fill = root->gameObject().AddComponent<Image>();
            bar.fill = withFill ? fill : nullptr;
            bar.health = canvas->gameObject().AddComponent<Health>();
            bar.health->Setup(100.0f);
            canvas->gameObject().AddComponent<HealthBar>(bar.health, bar.fill, bar.root, settings);
        });
        return bar;
    }
};

TEST_F(HealthBarTest, FullAndEmptyBarsShowAsAsked) {
    struct Case {
        HealthBar::Settings settings;
        float hp;
        bool shown;
    };
    // By default a full bar is shown and an empty one hidden; each setting turns one of these
    // around. The 40 hp case shows that hiding at full health does not hide a damaged bar.
    const Case cases[] = {
        {{}, 100.0f, true},
        {{.showWhenFullHp = false}, 100.0f, false},
        {{.showWhenFullHp = false}, 40.0f, true},
        {{}, 0.0f, false},
        {{.showWhenNoHp = true}, 0.0f, true},
    };
    for (const Case& c : cases) {
        Bar bar = Make(c.settings);
        bar.health->Setup(100.0f);  // reports full health to the bar
        // Adds a negative amount to get down from 100: for 40 hp it adds -60, and the fill becomes
        // 0.4.
        bar.health->AddHealth(c.hp - 100.0f);
        EXPECT_EQ(bar.root->activeSelf(), c.shown) << c.hp;
        EXPECT_FLOAT_EQ(bar.fill->fillAmount(), c.hp / 100.0f) << c.hp;
    }
}

TEST_F(HealthBarTest, MissingPartsAreLoggedAndLeaveTheBarAlone) {
    LogCapture log;
    Bar bar = Make({}, false);
    // Damage reports a change to a bar that has no fill; the message must still appear only once.
    bar.health->Damage(10.0f);
    EXPECT_EQ(log.Count("Missing HP Foreground Image"), 1);
    LoadScene([&](Scene&) {
        // All parts are null here, yet the message looked for is the one about health.
        GameObject::Create("Bar")->AddComponent<HealthBar>(nullptr, nullptr, nullptr, HealthBar::Settings{});
    });
    EXPECT_EQ(log.Count("Health component missing"), 1);
}

}  // namespace
