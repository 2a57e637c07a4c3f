/*
 * Checks what the perk and upgrade rows show and what a purchase does to the coins, levels and
 * offers behind them. Costs, settings and saved levels are patched before Launch(), so that the
 * rows are built from them. A test then reads a row into a RowView, taps or adds coins, and reads
 * it again, since a view is a snapshot that doesn't follow the row. Results are checked on the
 * cards and in CacheManager.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/flow/CacheManager.h"
#include "game/ui/PerkUpgradeUI.h"
#include "game/ui/UpgradeUI.h"
#include "tests/game/ui/ScreensFixture.h"

namespace {

// What a player reads on one shop row.
struct RowView {
    // Level and price are kept as the drawn text, so a missing price shows up as an empty string
    // and not as zero.
    std::string level, price;
    bool buyable = false, coinIcon = false, maxLabel = false, offer = false;
    std::string offerCoins;
};

class ShopRowsTest : public ScreensTest {
protected:
    // Rows come in the order of the panel's children, which lets a test check the offered order by
    // index. Children without the component are skipped.
    std::vector<PerkUpgradeUI*> PerkRows() {
        std::vector<PerkUpgradeUI*> rows;
        for (Transform* child : Find("PerkPanel")->transform().children())
            if (auto* row = child->gameObject().GetComponent<PerkUpgradeUI>()) rows.push_back(row);
        return rows;
    }
    PerkUpgradeUI* PerkRow(PerkType type) {
        for (PerkUpgradeUI* row : PerkRows())
            if (row->upgradableItemData()->PerkType == type) return row;
        return nullptr;
    }
    // Serves both shops, whose cards name the level text differently. A "Level" object counts only
    // if it carries a Text, and then it wins over "Value". The remaining names must exist on the
    // card, hidden or not.
    static RowView Read(Component& row) {
        GameObject& card = row.gameObject();
        RowView view;
        if (GameObject* level = Below(card, "Value")) view.level = level->GetComponent<Text>()->text();
        if (GameObject* level = Below(card, "Level"); level && level->GetComponent<Text>())
            view.level = level->GetComponent<Text>()->text();
        view.price = Below(card, "Price")->GetComponent<Text>()->text();
        view.buyable = Below(card, "BuyButton")->GetComponent<Button>()->interactable();
        view.coinIcon = Below(card, "CoinIcon")->activeSelf();
        view.maxLabel = Below(card, "MaxLabel")->activeSelf();
        view.offer = Below(card, "AdsView")->activeSelf();
        view.offerCoins = Below(card, "AdsCoins")->GetComponent<Text>()->text();
        return view;
    }
    // The tap is sent whether or not the button is interactable, so it can also show that a
    // disabled button charges nothing.
    void TapBuy(Component& row) { Tap(*Below(row.gameObject(), "BuyButton")->GetComponent<Button>()); }
};

TEST_F(ShopRowsTest, ThirtyFiveCoinsAtLevelTwoBuyLevelThree) {
    // The cost is 10 plus 10 for each level held, so level 2 asks 30 and level 3 asks 40. From 35
    // coins the first tap leaves 5, too few for the second.
    Patch("perks/Perk_Damage", {{"InitialCost", 10}, {"CostIncrement", 10}, {"MaxLevel", 10}});
    CacheManager::IncreasePerkLevel(PerkType::Damage, 2);
    CacheManager::AddCoins(35);
    Launch();
    OpenReport();
    PerkUpgradeUI* row = PerkRow(PerkType::Damage);
    ASSERT_TRUE(row);
    RowView before = Read(*row);
    // The row shows the stored level plus one: 2 is drawn as "3".
    EXPECT_EQ(before.level, "3");
    EXPECT_EQ(before.price, "30");
    EXPECT_TRUE(before.buyable);

    TapBuy(*row);
    EXPECT_EQ(CacheManager::Coins(), 5);
    EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Damage), 3);
    RowView after = Read(*row);
    EXPECT_EQ(after.level, "4");
    EXPECT_EQ(after.price, "40");
    EXPECT_FALSE(after.buyable);
    TapBuy(*row);  // out of reach now: nothing is charged
    EXPECT_EQ(CacheManager::Coins(), 5);
    // The refused second tap must not be reported as a purchase either.
    EXPECT_EQ(ReportCount("\"name\":\"perk_purchased_damage\""), 1);
}

TEST_F(ShopRowsTest, AtTheTopLevelThereIsNoPriceAndNothingToBuy) {
    Patch("perks/Perk_Size", {{"MaxLevel", 3}});
    CacheManager::IncreasePerkLevel(PerkType::Size, 3);
    CacheManager::AddCoins(5000);
    Launch();
    RowView top = Read(*PerkRow(PerkType::Size));
    EXPECT_EQ(top.price, "");
    EXPECT_FALSE(top.coinIcon);
    EXPECT_TRUE(top.maxLabel);
    EXPECT_FALSE(top.buyable);
    // A second row below its top level shows that the missing coin icon belongs to the maxed perk
    // and not to the whole panel.
    RowView other = Read(*PerkRow(PerkType::Damage));
    EXPECT_TRUE(other.coinIcon);
    EXPECT_FALSE(other.maxLabel);
}

TEST_F(ShopRowsTest, OnlyTheCheapestPerkOutOfReachCarriesTheOfferInTheOfferedOrder) {
    // With 10 coins, Fuel at 30 is 20 short and Damage at 50 is 40 short. The offer goes to the
    // cheaper one and names the missing 20.
    Patch("GameSettings", {{"EnabledPerkTypes", {"Fuel", "Damage"}}});
    Patch("perks/Perk_Fuel", {{"InitialCost", 30}});
    Patch("perks/Perk_Damage", {{"InitialCost", 50}});
    CacheManager::AddCoins(10);
    Launch();
    ASSERT_EQ(PerkRows().size(), 2u);
    EXPECT_EQ(PerkRows()[0]->upgradableItemData()->PerkType, PerkType::Fuel);
    RowView fuel = Read(*PerkRows()[0]);
    EXPECT_TRUE(fuel.offer);
    EXPECT_EQ(fuel.offerCoins, "20");
    EXPECT_FALSE(Read(*PerkRows()[1]).offer);

    // A watched video makes up the missing coins, and the level is bought with everything held.
    PerkRows()[0]->GetAdCoins();
    // The video adds 20 to the 10 held, and the level takes all 30. The total still counts what
    // was earned, so it stays at 30 while the balance drops to 0.
    EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Fuel), 1);
    EXPECT_EQ(CacheManager::Coins(), 0);
    EXPECT_EQ(CacheManager::TotalCoins(), 30);
    EXPECT_FALSE(Read(*PerkRows()[0]).offer);  // 55 now, dearer than the damage perk
    EXPECT_TRUE(Read(*PerkRows()[1]).offer);
}

TEST_F(ShopRowsTest, WithAdsOffNoRowEverOffersAVideo) {
    Patch("GameSettings", {{"AdsEnabled", false}});
    CacheManager::AddCoins(10);
    Launch();
    for (PerkUpgradeUI* row : PerkRows()) EXPECT_FALSE(Read(*row).offer);
}

TEST_F(ShopRowsTest, ACoinChangeFromAnywhereRefreshesEveryRowOfBothShops) {
    Launch();
    Tap("Menu", "UpgradeTab");  // the upgrade rows are made when the shop first opens
    Frames(2);
    Tap("UpgradePanel", "CloseButton");
    std::vector<Component*> rows;
    for (PerkUpgradeUI* row : PerkRows()) rows.push_back(row);
    for (Transform* child : FindUnder("UpgradePanel", "Content")->transform().children())
        if (auto* row = child->gameObject().GetComponent<UpgradeUI>()) rows.push_back(row);
    // Five perk rows come first, then three upgrade rows. The index 5 used further down relies on
    // this order.
    ASSERT_EQ(rows.size(), 8u);
    for (Component* row : rows) EXPECT_FALSE(Read(*row).buyable) << row->gameObject().name();

    // The coins arrive while the upgrade shop is closed, so its hidden rows have to refresh too.
    Game()->AddCoins(5000, true);  // what the converter does with melted fluid
    for (Component* row : rows) {
        EXPECT_TRUE(Read(*row).buyable) << row->gameObject().name();
        EXPECT_FALSE(Read(*row).offer);
    }

    Tap("Menu", "UpgradeTab");
    Seconds(0.6f);
    TapBuy(*rows[5]);  // the first upgrade: a bigger tank, kept across levels
    EXPECT_EQ(CacheManager::GetUpgradeLevel(UpgradeType::MaxFuel), 1);
    EXPECT_EQ(CacheManager::Coins(), 5000 - 150);
    EXPECT_EQ(Read(*rows[5]).level, "2");
}

}  // namespace
