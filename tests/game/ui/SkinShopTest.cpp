/*
 * Checks the skin shop: what a row shows when its skin is for sale, won by an achievement or
 * owned, and how a press buys, unlocks or wears it. Coins, progress and patched settings are put
 * in place before Launch(), then the shop is opened by its tab. Row() finds a skin by its ID,
 * Read() takes a snapshot of the card and Press() scrolls to the row and taps its button. The
 * outcome is checked in CacheManager, in the log and on a fresh snapshot.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/CacheManager.h"
#include "game/settings/SkinData.h"
#include "game/ui/SkinUI.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// What a player reads on one skin row.
struct SkinRowView {
    // Unlocked, progress and offer are separate objects on the card, so each is read on its own
    // and a test can catch two showing at once.
    bool pressable = false, priceShown = false, coinIcon = false, unlocked = false, progress = false, offer = false;
    std::string price, progressText, offerCoins;
};

class SkinShopTest : public ScreensTest {
protected:
    // Searches the whole active scene, and passes over rows that have no skin assigned yet. Null
    // means no row carries the ID.
    SkinUI* Row(const std::string& id) {
        for (SkinUI* row : engine->scenes().activeScene()->FindObjectsOfType<SkinUI>())
            if (row->skinData() && row->skinData()->ID == id) return row;
        return nullptr;
    }
    static SkinRowView Read(SkinUI& row) {
        GameObject& card = row.gameObject();
        // Texts are read from hidden objects as well, so a filled price text doesn't mean the
        // price is visible. That is what priceShown is for.
        auto text = [&](const char* name) { return Below(card, name)->GetComponent<Text>()->text(); };
        SkinRowView view;
        view.pressable = Below(card, "BuyButton")->GetComponent<Button>()->interactable();
        view.priceShown = Below(card, "Price")->activeSelf();
        view.price = text("Price");
        view.coinIcon = Below(card, "CoinIcon")->activeSelf();
        view.unlocked = Below(card, "Unlocked")->activeSelf();
        view.progress = Below(card, "Achievement")->activeSelf();
        view.progressText = text("Achievement");
        view.offer = Below(card, "AdsView")->activeSelf();
        view.offerCoins = text("AdsCoins");
        return view;
    }
    // Scrolls the row into sight first, as a finger would.
    void Press(SkinUI& row) {
        auto* scroll = Widget<ScrollRect>("SkinPanel", "Viewport");
        const auto& rows = scroll->content()->transform().children();
        // The row's place among its siblings becomes a scroll position from 0 to 1: the third of
        // five rows is 2 / 4 = 0.5. This needs at least two rows, and the row must be a direct
        // child of the content.
        const auto at = std::find(rows.begin(), rows.end(), &row.transform()) - rows.begin();
        scroll->SetHorizontalNormalizedPosition(static_cast<float>(at) / static_cast<float>(rows.size() - 1));
        // One frame lets the content move before the button's place is used for the tap.
        Frames(1);
        Tap(*Below(row.gameObject(), "BuyButton")->GetComponent<Button>());
    }
    // The shop opens with its tab; rows are laid out at the scene's start either way.
    void OpenShop() {
        Tap("Menu", "SkinTab");
        Seconds(0.6f);
    }
    // Asks for the skin chosen for one weapon, which is kept apart from the weapon in hand. An
    // unknown ID gives a text that no skin matches, so the comparison fails with a readable
    // message.
    std::string Worn(const std::string& weapon) {
        for (const auto& w : ObjectExtensions::GameSettings(nullptr).WeaponDatas)
            if (w->ID == weapon) return CacheManager::GetSelectedSkinIdForWeaponData(*w);
        return "<no weapon>";
    }
};

TEST_F(SkinShopTest, OneCoinShortOfATenThousandSkinTheVideoMakesUpTheCoinAndAPressBuysAndWearsIt) {
    Patch("skins/Skin_Blowtorch_Candy", {{"Price", 10000}});
    // One coin under the price is the smallest gap there can be: the row must refuse the press and
    // offer exactly 1.
    CacheManager::AddCoins(9999);
    Launch();
    OpenShop();
    SkinUI* row = Row("blowtorch_candy");
    ASSERT_TRUE(row);
    SkinRowView before = Read(*row);
    EXPECT_FALSE(before.pressable);
    EXPECT_EQ(before.price, "10000");
    EXPECT_TRUE(before.coinIcon);
    EXPECT_TRUE(before.offer);
    EXPECT_EQ(before.offerCoins, "1");
    Press(*row);  // out of reach: nothing is charged, nothing unlocked
    EXPECT_EQ(CacheManager::Coins(), 9999);

    OpenReport();
    // Unlike a perk row, which spends the reward on its level at once, a skin row keeps the coins:
    // 9999 + 1 stays at 10000 until the press below.
    row->GetAdCoins();  // what a video closed with its reward does
    EXPECT_EQ(CacheManager::Coins(), 10000);
    EXPECT_EQ(CacheManager::TotalCoins(), 10000);
    SkinRowView paid = Read(*row);
    EXPECT_FALSE(paid.offer);
    EXPECT_TRUE(paid.pressable);
    EXPECT_FALSE(CacheManager::GetHasUnlockedSkin(*row->skinData()));  // the video buys nothing by itself

    // The same press buys and wears: the balance falls by the full 10000 and the skin becomes the
    // blowtorch's chosen one.
    Press(*row);
    EXPECT_EQ(CacheManager::Coins(), 0);
    EXPECT_TRUE(CacheManager::GetHasUnlockedSkin(*row->skinData()));
    EXPECT_EQ(Worn("blowtorch"), "blowtorch_candy");
    SkinRowView owned = Read(*row);
    EXPECT_TRUE(owned.unlocked);
    EXPECT_EQ(owned.price, "");
    EXPECT_FALSE(owned.coinIcon);
    // An owned row drops its price but keeps a working button, as that is how the skin is worn
    // again later.
    EXPECT_TRUE(owned.pressable);
    EXPECT_EQ(ReportCount("\"kind\":\"skin\""), 2);
}

TEST_F(SkinShopTest, WithoutAVideoReadyTheOfferButtonChangesNothing) {
    Patch("skins/Skin_Blowtorch_Candy", {{"Price", 10000}});
    CacheManager::AddCoins(9999);
    Launch();
    OpenShop();
    SkinUI* row = Row("blowtorch_candy");
    ASSERT_TRUE(row);
    // Goes through the button's own path and not GetAdCoins(), which would pay the reward
    // directly. The half second gives a late reward time to show up.
    row->ShowVideoAds();
    Seconds(0.5f);
    EXPECT_EQ(CacheManager::Coins(), 9999);
    EXPECT_TRUE(Read(*row).offer);
}

TEST_F(SkinShopTest, TheFirstSkinOfALockedWeaponReportsTheWeaponThenTheSkinThenTheChoice) {
    Launch();
    OpenShop();
    SkinUI* row = Row("wheeloffire_regular");
    ASSERT_TRUE(row);
    // Capturing starts after the shop is open, so the messages of launching and laying out the
    // rows stay out of the list.
    LogCapture log;
    Press(*row);
    std::vector<std::string> reports;
    // Only lines that begin with these prefixes are kept. Other messages may come between them
    // without breaking the check, but the order of the three is fixed.
    for (const std::string& line : log.messages())
        if (line.rfind("Weapon '", 0) == 0 || line.rfind("Skin '", 0) == 0) reports.push_back(line);
    EXPECT_EQ(reports, (std::vector<std::string>{"Weapon 'wheeloffire' unlocked!", "Skin 'wheeloffire_regular' unlocked!",
                                                 "Skin 'wheeloffire_regular' selected!"}));
    // The choice has to reach both the running game and the stored selection, or the new weapon
    // would be lost in one of them.
    ASSERT_TRUE(Game()->WeaponData());
    EXPECT_EQ(Game()->WeaponData()->ID, "wheeloffire");
    EXPECT_EQ(CacheManager::GetSelectedWeaponId(), "wheeloffire");
}

TEST_F(SkinShopTest, AnUnlockedCoinSkinIsWornForNothing) {
    auto gold = SettingsAssets::Load<SkinData>("skins/Skin_Blowtorch_Gold");
    // Unlocked before Launch(), so the row is owned from its first drawing and no purchase takes
    // place in this test.
    CacheManager::UnlockSkin(*gold);
    CacheManager::AddCoins(7000);
    Launch();
    OpenShop();
    SkinUI* row = Row("blowtorch_gold");
    ASSERT_TRUE(row);
    EXPECT_TRUE(Read(*row).unlocked);
    EXPECT_FALSE(Read(*row).offer);
    LogCapture log;
    Press(*row);
    EXPECT_EQ(CacheManager::Coins(), 7000);
    EXPECT_EQ(Worn("blowtorch"), "blowtorch_gold");
    // Wearing an owned skin logs the selection alone. A second unlock message would mean that the
    // press went through the buying path again.
    EXPECT_FALSE(log.ContainsSubstring("unlocked!"));
    EXPECT_TRUE(log.Contains("Skin 'blowtorch_gold' selected!"));
}

TEST_F(SkinShopTest, AnAchievementSkinShowsItsProgressUntilWonThenIsWornWithAPress) {
    // One completed level gives the 1 of "(1/3)" on the row.
    CacheManager::SaveLevel(1);
    CacheManager::AddCoins(9000);  // coins do not buy a won skin
    Launch();
    OpenShop();
    SkinUI* row = Row("blowtorch_neon");
    ASSERT_TRUE(row);
    SkinRowView open = Read(*row);
    EXPECT_TRUE(open.progress);
    EXPECT_EQ(open.progressText, "Complete 3 levels (1/3)");
    EXPECT_FALSE(open.pressable);
    EXPECT_FALSE(open.priceShown);
    EXPECT_FALSE(open.offer);
    // A press on an unwon skin must change neither the worn skin nor the coins, though 9000 are at
    // hand.
    Press(*row);
    EXPECT_EQ(Worn("blowtorch"), "blowtorch_regular");
    EXPECT_EQ(CacheManager::Coins(), 9000);

    CacheManager::UnlockSkin(*row->skinData());
    // The skin was unlocked in the store behind the row's back, so the row is told to redraw
    // before it is read again.
    row->UpdateUI();
    SkinRowView won = Read(*row);
    EXPECT_FALSE(won.progress);
    EXPECT_TRUE(won.unlocked);
    EXPECT_TRUE(won.pressable);
    Press(*row);
    EXPECT_EQ(Worn("blowtorch"), "blowtorch_neon");
}

TEST_F(SkinShopTest, TheCoinAchievementNamesTheLifetimeTotalAndTheTarget) {
    // The order matters: 2500 are earned and then spent, which leaves a balance of 0. A row that
    // showed the balance would read 0/10000.
    CacheManager::AddCoins(2500);
    CacheManager::RemoveCoins(2500);  // spent: the lifetime total still counts them
    Launch();
    OpenShop();
    EXPECT_EQ(Read(*Row("wheeloffire_gold")).progressText, "Earn 10000 coins (2500/10000)");
}

TEST_F(SkinShopTest, InADevelopmentBuildUnlockAllSkinsWearsAnyRowForNothing) {
    // Both the development build and the setting are in place before Launch(), so the rows are
    // built with them.
    Application::SetDevelopmentBuild(true);
    Patch("DebugSettings", {{"UnlockAllSkins", true}});
    Launch();
    OpenShop();
    for (SkinUI* row : engine->scenes().activeScene()->FindObjectsOfType<SkinUI>())
        EXPECT_TRUE(Read(*row).unlocked && Read(*row).pressable) << row->skinData()->ID;
    // Candy is normally bought and Neon won, so the two presses cover both kinds of lock. The
    // second choice replaces the first.
    Press(*Row("blowtorch_candy"));
    Press(*Row("blowtorch_neon"));
    EXPECT_EQ(Worn("blowtorch"), "blowtorch_neon");
    EXPECT_EQ(CacheManager::Coins(), 0);
    EXPECT_FALSE(CacheManager::GetHasUnlockedSkin(*Row("blowtorch_candy")->skinData()));  // only shown as owned
}

TEST_F(SkinShopTest, ArrowsShowOnlyTowardsTheRowsOutOfSight) {
    Launch();
    OpenShop();
    auto* scroll = Widget<ScrollRect>("SkinPanel", "Viewport");
    ASSERT_TRUE(scroll);
    // The shop opens at its left end, so there is nothing to point to on that side.
    EXPECT_FALSE(Shown("LeftArrow"));
    EXPECT_TRUE(Shown("RightArrow"));
    scroll->SetHorizontalNormalizedPosition(1.0f);
    // The arrows follow the scroll position over the next frames, so they are not read straight
    // after the change.
    Frames(2);
    EXPECT_TRUE(Shown("LeftArrow"));
    EXPECT_FALSE(Shown("RightArrow"));
    // Halfway along, rows are hidden on both sides and both arrows show.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    Frames(2);
    EXPECT_TRUE(Shown("LeftArrow"));
    EXPECT_TRUE(Shown("RightArrow"));
}

}  // namespace
