#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/flow/CacheManager.h"
#include "game/flow/DateTime.h"
#include "game/settings/PerkData.h"
#include "game/settings/SkinData.h"
#include "game/ui/PerkUpgradeUI.h"
#include "game/ui/SkinUnlockedPanelUI.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// The shipped content: the blowtorch's Neon is won after 3 levels, the wheel's Neon after 5
// arm-length levels ever bought, the wheel's Gold by earning 10000 coins.
class AchievementsTest : public ScreensTest {
protected:
    std::vector<SkinUnlockedPanelUI*> Panels() {
        return engine->scenes().activeScene()->FindObjectsOfType<SkinUnlockedPanelUI>();
    }
    // The id of the one panel showing, "" when none is, "<several>" when more are.
    std::string PanelShowing() {
        auto panels = Panels();
        if (panels.empty()) return "";
        if (panels.size() > 1) return "<several>";
        return panels.front()->skinData() ? panels.front()->skinData()->ID : "<no skin>";
    }
    void ClosePanel() {
        Tap("SkinUnlockedPanel", "CloseButton");
        Frames(2);
    }
    static bool Unlocked(const std::string& skin) {
        return CacheManager::GetHasUnlockedSkin(*SettingsAssets::Load<SkinData>("skins/" + skin));
    }
    PerkUpgradeUI* PerkRow(PerkType type) {
        for (PerkUpgradeUI* row : engine->scenes().activeScene()->FindObjectsOfType<PerkUpgradeUI>())
            if (row->upgradableItemData()->PerkType == type) return row;
        return nullptr;
    }
    // Four arm-length levels bought on earlier levels, and the coins for one more.
    void OneLengthLevelAway() {
        CacheManager::IncreasePerkLevel(PerkType::Length, 4);
        CacheManager::ResetPerkLevel(PerkType::Length);
        CacheManager::AddCoins(500);
    }
};

TEST_F(AchievementsTest, TheMenuAfterTheThirdLevelWinsTheSkinAndItsPanelWearsIt) {
    CacheManager::SaveLevel(2);
    Launch();
    EXPECT_EQ(PanelShowing(), "");
    OpenReport();
    LogCapture log;
    Tap("Menu", "StartButton");
    Detach(100);
    ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);
    Game()->NextLevel();
    WaitForMenu();
    EXPECT_TRUE(log.Contains("AchievementManager - Achievement with name 'Complete 3 levels (3/3)' achieved!"));
    EXPECT_TRUE(log.Contains("Skin 'blowtorch_neon' unlocked!"));
    EXPECT_TRUE(Unlocked("Skin_Blowtorch_Neon"));
    EXPECT_EQ(PanelShowing(), "blowtorch_neon");

    Tap("SkinUnlockedPanel", "SelectSkinButton");
    Frames(2);
    EXPECT_EQ(PanelShowing(), "");
    EXPECT_EQ(CacheManager::GetSelectedSkinIdForWeaponData(*Game()->WeaponData()), "blowtorch_neon");
    EXPECT_EQ(ReportCount("\"kind\":\"achievement\""), 1);
}

TEST_F(AchievementsTest, TwoSkinsWonAtOnceShowTheirPanelsInListOrderOneAfterTheOther) {
    SettingsAssets::Provide("achievements/Test_One_Level",
                            {{"Kind", "LevelCompletedAchievement"}, {"Name", "Win {1}"}, {"NumberOfLevelCompleted", 1}});
    Patch("skins/Skin_WheelOfFire_Candy", {{"GameAchievement", "achievements/Test_One_Level"}});
    CacheManager::SaveLevel(3);
    Launch();
    EXPECT_EQ(PanelShowing(), "blowtorch_neon");
    EXPECT_FALSE(Unlocked("Skin_WheelOfFire_Candy"));  // its turn comes when the first panel closes
    Seconds(1.0f);
    EXPECT_EQ(PanelShowing(), "blowtorch_neon");

    ClosePanel();
    EXPECT_EQ(PanelShowing(), "wheeloffire_candy");
    EXPECT_TRUE(Unlocked("Skin_WheelOfFire_Candy"));
    ClosePanel();
    EXPECT_EQ(PanelShowing(), "");
}

TEST_F(AchievementsTest, ASkinWithoutItsPanelIsUnlockedAndReportedQuietly) {
    Patch("skins/Skin_Blowtorch_Neon", {{"ShowUnlockUI", false}});
    CacheManager::SaveLevel(3);
    LogCapture log;
    Launch();
    EXPECT_TRUE(Unlocked("Skin_Blowtorch_Neon"));
    EXPECT_TRUE(log.Contains("Skin 'blowtorch_neon' unlocked!"));
    EXPECT_EQ(PanelShowing(), "");
}

TEST_F(AchievementsTest, AWonSkinIsNeverReportedAgain) {
    CacheManager::SaveLevel(3);
    CacheManager::UnlockSkin(*SettingsAssets::Load<SkinData>("skins/Skin_Blowtorch_Neon"));
    LogCapture log;
    Launch();
    EXPECT_FALSE(log.ContainsSubstring("achieved!"));
    EXPECT_EQ(PanelShowing(), "");
}

TEST_F(AchievementsTest, TheFifthArmLengthEverWinsItsSkinAtOnceInTheMenu) {
    OneLengthLevelAway();
    LogCapture log;
    Launch();
    EXPECT_FALSE(Unlocked("Skin_WheelOfFire_Neon"));
    ASSERT_TRUE(PerkRow(PerkType::Length));
    Tap(*Below(PerkRow(PerkType::Length)->gameObject(), "BuyButton")->GetComponent<Button>());
    EXPECT_EQ(CacheManager::GetTotalPerkLevel(PerkType::Length), 5);
    EXPECT_TRUE(Unlocked("Skin_WheelOfFire_Neon"));
    EXPECT_TRUE(log.Contains("Weapon 'wheeloffire' unlocked!"));  // won with a skin of it
    EXPECT_EQ(PanelShowing(), "wheeloffire_neon");
    EXPECT_EQ(Game()->GameState(), GameState::Menu);
}

TEST_F(AchievementsTest, WinningOnTheDayAfterAWinKeepsTheStreakAndWinsItsSkinAtTheNextMenu) {
    CacheManager::SaveLastLevelCompletedDate(DateTime::Today().AddDays(-1));
    CacheManager::IncrementConsecutiveDaysWithLevelCompleted();
    LogCapture log;
    Launch();
    EXPECT_FALSE(Unlocked("Skin_WheelOfFire_Candy"));
    Tap("Menu", "StartButton");
    Detach(100);
    ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);
    EXPECT_EQ(CacheManager::GetConsecutiveDaysWithLevelCompleted(), 2);
    EXPECT_FALSE(Unlocked("Skin_WheelOfFire_Candy"));  // won skins wait for the menu
    Game()->NextLevel();
    WaitForMenu();
    EXPECT_TRUE(log.Contains("AchievementManager - Achievement with name 'Win on 2 days in a row (2/2)' achieved!"));
    EXPECT_EQ(PanelShowing(), "wheeloffire_candy");
}

TEST_F(AchievementsTest, CoinsEarnedDuringPlayAreRewardedAtTheNextMenu) {
    Launch();
    Tap("Menu", "StartButton");
    Game()->AddCoins(10000, true);
    Seconds(0.5f);
    EXPECT_FALSE(Unlocked("Skin_WheelOfFire_Gold"));
    EXPECT_EQ(PanelShowing(), "");
    Game()->ReloadSceneNow();
    WaitForMenu();
    EXPECT_TRUE(Unlocked("Skin_WheelOfFire_Gold"));
    EXPECT_EQ(PanelShowing(), "wheeloffire_gold");
}

// The menu's pass and an arm-length buy each wait for their own panel: a panel opens only when
// the one before it is closed, and closing one lets only the next one through.
TEST_F(AchievementsTest, PanelsWonByTwoPassesQueueOneAtATime) {
    CacheManager::SaveLevel(3);  // the blowtorch's Neon at this menu...
    OneLengthLevelAway();
    CacheManager::AddCoins(10000);  // ...and the wheel's Gold after it, in the same pass
    Launch();
    ASSERT_EQ(PanelShowing(), "blowtorch_neon");
    PerkRow(PerkType::Length)->LevelPurchased();  // the fifth, bought while the panel is up
    Frames(3);
    EXPECT_TRUE(Unlocked("Skin_WheelOfFire_Neon"));
    EXPECT_EQ(PanelShowing(), "blowtorch_neon");

    ClosePanel();
    EXPECT_EQ(PanelShowing(), "wheeloffire_neon");
    Seconds(1.0f);
    EXPECT_EQ(PanelShowing(), "wheeloffire_neon");
    ClosePanel();
    EXPECT_EQ(PanelShowing(), "wheeloffire_gold");
    ClosePanel();
    EXPECT_EQ(PanelShowing(), "");
}

}  // namespace
