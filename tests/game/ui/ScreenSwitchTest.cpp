#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Image.h"
#include "game/flow/CacheManager.h"
#include "game/play/Player.h"
#include "game/settings/SkinData.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

const std::vector<std::string> kScreens{"Loading", "Coins", "Progress", "Fuel", "Menu", "Game", "LevelCompleted",
                                        "LevelRestarted", "LevelFailed", "LevelFailedSkinProgress", "Input"};

class ScreenSwitchTest : public ScreensTest {
protected:
    std::set<std::string> ShownScreens() const {
        std::set<std::string> shown;
        for (const auto& name : kScreens)
            if (Shown(name)) shown.insert(name);
        return shown;
    }
};

using Names = std::set<std::string>;

TEST_F(ScreenSwitchTest, EachStateShowsItsScreensFromTheFirstFrame) {
    Launch();
    EXPECT_EQ(ShownScreens(), (Names{"Menu", "Fuel", "Coins"}));

    Tap("Menu", "StartButton");
    ASSERT_EQ(Game()->GameState(), GameState::Game);
    EXPECT_EQ(ShownScreens(), (Names{"Game", "Fuel", "Input", "Coins", "Progress"}));

    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailed", "Input"}));
}

TEST_F(ScreenSwitchTest, TheProgressBarFollowsDetachedPixels) {
    Launch();
    Tap("Menu", "StartButton");
    Detach(40);
    Frames(1);
    Image* fill = Widget<Image>("ProgressBar", "Fill");
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
    EXPECT_EQ(TextOf("ProgressGroup", "LevelText"), "Level 1");
}

TEST_F(ScreenSwitchTest, VictoryShowsTheRouletteAndTheStandardButtonMovesOn) {
    Launch();
    Tap("Menu", "StartButton");
    Detach(99);
    ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);
    EXPECT_EQ(ShownScreens(), (Names{"LevelCompleted"}));
    Frames(2);
    EXPECT_EQ(TextOf("StandardCoinsButton", "Label"), "100 is enough");
    const int coins = CacheManager::Coins();
    Tap("LevelCompleted", "MoreCoinsButton");  // no video to watch: the roulette keeps turning
    EXPECT_EQ(Game()->GameState(), GameState::LevelCompleted);
    EXPECT_EQ(CacheManager::Coins(), coins);
    std::set<std::string> multipliers;
    for (int frame = 0; frame < 80; ++frame, Frames(1)) multipliers.insert(TextOf("MoreCoinsButton", "Multiplier"));
    EXPECT_EQ(multipliers, (Names{"X2", "X3", "X5"}));

    Tap("LevelCompleted", "StandardCoinsButton");
    Frames(2);
    EXPECT_EQ(CacheManager::GetLevel(), 1);
    WaitForMenu();
    EXPECT_EQ(TextOf("Menu", "Title"), "LEVEL 2");
}

TEST_F(ScreenSwitchTest, RestartShowsTheAttemptsCoinsThenReloads) {
    Launch();
    Tap("Menu", "StartButton");
    Game()->AddCoins(35, true);
    Game()->AddCoins(5, false);  // not earned by melting
    Tap("Game", "RestartButton");
    ASSERT_EQ(Game()->GameState(), GameState::LevelRestarted);
    EXPECT_EQ(ShownScreens(), (Names{"LevelRestarted"}));
    EXPECT_EQ(TextOf("LevelCoins", "Coins"), "+35");
    Seconds(3.2f);
    WaitForMenu();
    EXPECT_EQ(CacheManager::Coins(), 40);
}

TEST_F(ScreenSwitchTest, FailingByFuelThenRetryingReplaysTheSameLevel) {
    Launch();
    Tap("Menu", "StartButton");
    Game()->Player()->SetCurrentFuel(1);
    Seconds(1.5f);
    ASSERT_EQ(Game()->GameState(), GameState::LevelFailed);
    EXPECT_TRUE(Shown("LevelFailed"));
    Tap("LevelFailed", "ContinueButton");  // no video to watch: nothing happens
    EXPECT_EQ(Game()->GameState(), GameState::LevelFailed);
    Tap("LevelFailed", "RetryButton");
    WaitForMenu();
    EXPECT_EQ(CacheManager::GetLevel(), 0);
}

// A skin won by completing one level: at level number 0 it is one level away.
class SkinProgressTest : public ScreenSwitchTest {
protected:
    void WinSkinAfter(int levels) {
        SettingsAssets::Provide("achievements/Test_Levels",
                                {{"Kind", "LevelCompletedAchievement"}, {"NumberOfLevelCompleted", levels}});
        Patch("skins/Skin_Blowtorch_Neon", {{"GameAchievement", "achievements/Test_Levels"}});
    }
};

TEST_F(SkinProgressTest, FailingOneLevelAwayFromASkinShowsThatSkin) {
    WinSkinAfter(1);
    Launch();
    Tap("Menu", "StartButton");
    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailedSkinProgress", "Input"}));
    auto skin = SettingsAssets::Load<SkinData>("skins/Skin_Blowtorch_Neon");
    Image* picture = Widget<Image>("LevelFailedSkinProgress", "Skin");
    ASSERT_TRUE(picture && skin);
    EXPECT_EQ(picture->sprite(), skin->SpriteProgressUI);

    Tap("LevelFailedSkinProgress", "RetryButton");
    WaitForMenu();
    EXPECT_EQ(CacheManager::GetLevel(), 0);
}

TEST_F(SkinProgressTest, ASkinTwoLevelsAwayOrAlreadyOwnedIsNotAdvertised) {
    WinSkinAfter(2);
    Launch();
    Tap("Menu", "StartButton");
    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailed", "Input"}));

    CacheManager::SaveLevel(1);  // now one level away, but owned
    CacheManager::UnlockSkin(*SettingsAssets::Load<SkinData>("skins/Skin_Blowtorch_Neon"));
    Tap("LevelFailed", "RetryButton");
    WaitForMenu();
    Tap("Menu", "StartButton");
    Game()->LevelFailed();
    EXPECT_EQ(ShownScreens(), (Names{"LevelFailed", "Input"}));
}

}  // namespace
