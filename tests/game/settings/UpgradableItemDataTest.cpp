/*
 * Checks what a perk or upgrade costs, what it is worth and when it is topped, as read from its
 * record and the level stored in the preferences. Records hold no level themselves: tests set it
 * through CacheManager or PlayerPrefs, and the same object then answers for the new level. Prices
 * come either from a line, initial cost plus increment times level, or from an explicit list. The
 * fuel perk adds a third input, the MaxFuel upgrade found in the settings behind the hub.
 */
#include <limits>

#include "game/flow/CacheManager.h"
#include "game/settings/FuelPerkData.h"
#include "game/settings/UpgradeData.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

using nlohmann::json;

class UpgradableItemDataTest : public SettingsTest {};

struct PriceCase {
    const char* label;
    json record;
    int level;
    int cost;
    float value;
    bool atTop;
};

TEST_F(UpgradableItemDataTest, PricesValuesAndTopFollowTheStoredLevel) {
    // Only the type is given, so the defaults set the line: cost 10 + 10 × level and value 20 + 10
    // × level, with the top at level 10. Level 2 gives 30 and 40.
    const json linear = {{"PerkType", "Damage"}};
    // The list holds the price of each next level, so three entries make level 3 the top, where
    // the cost is 0. Values ignore the list and stay on the line: 20 + 3 × 10 = 50.
    const json specific = {{"PerkType", "Damage"}, {"UseSpecificCostIncrements", true}, {"CostIncrements", {50, 120, 300}}};
    const PriceCase cases[] = {
        {"linear, level 0", linear, 0, 10, 20.0f, false},
        {"linear, level 2", linear, 2, 30, 40.0f, false},
        {"linear, level 3", linear, 3, 40, 50.0f, false},
        {"linear, level 9", linear, 9, 100, 110.0f, false},
        {"linear, past the top the line goes on", linear, 10, 110, 120.0f, true},
        {"specific, level 0", specific, 0, 50, 20.0f, false},
        {"specific, level 1", specific, 1, 120, 30.0f, false},
        {"specific, level 2", specific, 2, 300, 40.0f, false},
        {"specific, at the top nothing is left to buy", specific, 3, 0, 50.0f, true},
    };
    Hub(std::make_shared<GameSettings>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PlayerPrefs::DeleteAll();
        // The name is reused without a Clear, so the new record must replace the old one when the
        // table changes from linear to specific.
        auto perk = Record<PerkData>("perks/Tested", c.record);
        ASSERT_TRUE(perk);
        // This adds to the stored level, which is why the preferences are emptied for each row.
        CacheManager::IncreasePerkLevel(PerkType::Damage, c.level);
        EXPECT_EQ(perk->CurrentLevel(), c.level);
        EXPECT_EQ(perk->GetCurrentCost(), c.cost);
        EXPECT_FLOAT_EQ(perk->GetCurrentValue(), c.value);
        EXPECT_EQ(perk->HasReachedMaxLevel(), c.atTop);
    }
}

// A stored level is only a number in a file: play reads it within what the content has.
TEST_F(UpgradableItemDataTest, StoredLevelsOutsideTheContentAreReadAsTheNearestLevel) {
    Hub(std::make_shared<GameSettings>());
    auto perk = Record<PerkData>("perks/Clamped", {{"PerkType", "Size"}, {"MaxLevel", 10}});
    // The readable range is 0 to MaxLevel inclusive: 10 stays 10, 11 becomes 10 and -1 becomes 0.
    const std::pair<int, int> cases[] = {{10000, 10}, {11, 10}, {10, 10}, {3, 3}, {-1, 0}, {-2000000000, 0}};
    for (auto [stored, read] : cases) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("PERK_LEVEL_Size", stored);
        EXPECT_EQ(perk->CurrentLevel(), read);
        EXPECT_GE(perk->GetCurrentCost(), 0);
    }
}

TEST_F(UpgradableItemDataTest, LargePriceListsSaturateInsteadOfTurningNegative) {
    Hub(std::make_shared<GameSettings>());
    auto perk = Record<PerkData>("perks/Dear", {{"PerkType", "Bomb"}, {"InitialCost", 2000000000},
                                                {"CostIncrement", 2000000000}, {"MaxLevel", 10}});
    // The line gives 2000000000 + 5 × 2000000000 = 12000000000, far beyond a 32-bit int, so the
    // price stops at the largest int.
    PlayerPrefs::SetInt("PERK_LEVEL_Bomb", 5);
    EXPECT_EQ(perk->GetCurrentCost(), std::numeric_limits<int>::max());
}

TEST_F(UpgradableItemDataTest, SpecificPricesSetTheNumberOfLevels) {
    Hub(std::make_shared<GameSettings>());
    auto linear = Record<UpgradeData>("upgrades/Linear", {{"UpgradeType", "Attractor"}, {"MaxLevel", 4}});
    auto specific = Record<UpgradeData>(
        "upgrades/Specific", {{"UpgradeType", "Attractor"}, {"UseSpecificCostIncrements", true}, {"MaxLevel", 4},
                              {"CostIncrements", {5, 6}}});
    EXPECT_EQ(linear->GetMaxLevel(), 4);
    // Two prices mean two levels, and the record's own MaxLevel of 4 is ignored.
    EXPECT_EQ(specific->GetMaxLevel(), 2);
    // A level below the list costs 0 instead of reading in front of its first entry.
    EXPECT_EQ(specific->GetCost(-1), 0);
}

TEST_F(UpgradableItemDataTest, BuyingRaisesTheStoredLevelOfItsOwnType) {
    Hub(std::make_shared<GameSettings>());
    auto perk = Record<PerkData>("perks/Size", {{"PerkType", "Size"}});
    auto upgrade = Record<UpgradeData>("upgrades/Multiplier", {{"UpgradeType", "CoinMultiplier"}});
    perk->IncreaseLevel();
    perk->IncreaseLevel();
    upgrade->IncreaseLevel();
    EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Size), 2);
    // A perk type that was not bought must stay at 0, which shows that levels are kept per type.
    EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Length), 0);
    EXPECT_EQ(CacheManager::GetUpgradeLevel(UpgradeType::CoinMultiplier), 1);
    EXPECT_EQ(upgrade->CurrentLevel(), 1);
}

TEST_F(UpgradableItemDataTest, AdsCoinRewardIsWhatTheBalanceLacks) {
    Hub(std::make_shared<GameSettings>());
    auto perk = Record<PerkData>("perks/Damage", {{"PerkType", "Damage"}, {"InitialCost", 75}});
    CacheManager::AddCoins(30);
    // 75 - 30 = 45, the full gap.
    EXPECT_EQ(perk->AdsCoinReward(), 45);
}

struct FuelTopCase {
    float maxFuelIncrement;
    int maxFuelLevel;
    int perkLevel;
    bool atTop;
};

TEST_F(UpgradableItemDataTest, TheFuelPerkTopGrowsWithTheMaxFuelValue) {
    // The top is MaxLevel 5 plus the value of the MaxFuel upgrade, which is increment × level here
    // as its initial value is 0. The sum is not rounded: at 5.5 the perk can still be bought at
    // level 5, and level 6 is the first at or above the top.
    const FuelTopCase cases[] = {
        {1.0f, 0, 4, false}, {1.0f, 0, 5, true},  // no upgrade: the plain top
        {1.0f, 2, 6, false}, {1.0f, 2, 7, true},  // MaxFuel value 2: two more levels
        {0.5f, 1, 5, false}, {0.5f, 1, 6, true},  // a value of 0.5 in float: 5.5 levels
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "increment " << c.maxFuelIncrement << ", MaxFuel level " << c.maxFuelLevel
                                        << ", perk level " << c.perkLevel);
        SettingsAssets::Clear();
        PlayerPrefs::DeleteAll();
        Record<UpgradeData>("upgrades/MaxFuel",
                            {{"UpgradeType", "MaxFuel"}, {"InitialValue", 0}, {"IncrementByLevel", c.maxFuelIncrement}});
        auto settings = Record<GameSettings>("GameSettings", {{"UpgradeDatas", {"upgrades/MaxFuel"}}});
        auto fuel = Record<PerkData>("perks/Fuel", {{"Kind", "FuelPerkData"}, {"PerkType", "Fuel"}, {"MaxLevel", 5}});
        // A plain PerkData would pass the rows without an upgrade, so the class is checked first.
        ASSERT_TRUE(std::dynamic_pointer_cast<const FuelPerkData>(fuel));
        // The fuel perk is not listed in these settings or handed them; the hub is its way to the
        // MaxFuel record, so it is rebuilt for each row.
        Hub(settings);
        CacheManager::IncreaseUpgradeLevel(UpgradeType::MaxFuel, c.maxFuelLevel);
        CacheManager::IncreasePerkLevel(PerkType::Fuel, c.perkLevel);
        EXPECT_EQ(fuel->HasReachedMaxLevel(), c.atTop);
    }
}

}  // namespace
