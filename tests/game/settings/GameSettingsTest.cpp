/*
 * Checks the rules that pick perks, upgrades, skins and weapons out of the settings and decide
 * when a video offer or an interstitial appears. Each test provides JSON records, loads a
 * GameSettings that names them, puts a balance, level or choice into the preferences through
 * CacheManager, and then asks the settings object. Perk and upgrade offers also need Hub to have
 * run, because they are asked with a Services object in the scene. Preferences and provided
 * records outlive a table row, so loops with several rows reset what the next row would inherit.
 */
#include <algorithm>

#include "engine/core/Debug.h"
#include "game/flow/CacheManager.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

using nlohmann::json;

class GameSettingsTest : public SettingsTest {
protected:
    std::shared_ptr<const GameSettings> Settings(json fields) { return Record<GameSettings>("GameSettings", fields); }

    // Perk records named "perks/<type>" priced by InitialCost; MaxLevel 0 makes one already topped.
    void Perk(const std::string& type, int cost, int maxLevel = 10) {
        // The type string serves as both file name and PerkType, so a second call for the same
        // type replaces the first record instead of adding another.
        Record<PerkData>("perks/" + type, {{"PerkType", type}, {"InitialCost", cost}, {"MaxLevel", maxLevel}});
    }
    const PerkData& PerkOf(const GameSettings& settings, PerkType type) { return *settings.GetPerkData(type); }
};

TEST_F(GameSettingsTest, AvailablePerksFollowTheEnabledTypesNotTheCatalogue) {
    Perk("Length", 10);
    Perk("Damage", 10);
    Perk("Fuel", 10);
    // The catalogue order is Length, Damage, Fuel and the enabled order is Fuel, Length, Bomb. The
    // result has to be Fuel, Length: the enabled list sets the order, Damage drops out because it
    // is not enabled, and Bomb because it has no record.
    auto settings = Settings({{"PerkDatas", {"perks/Length", "perks/Damage", "perks/Fuel"}},
                              {"EnabledPerkTypes", {"Fuel", "Length", "Bomb"}}});
    auto perks = settings->AvailablePerks();
    ASSERT_EQ(perks.size(), 2u);  // no Bomb record: skipped
    EXPECT_EQ(perks[0]->PerkType, PerkType::Fuel);
    EXPECT_EQ(perks[1]->PerkType, PerkType::Length);
    EXPECT_EQ(settings->GetPerkData(PerkType::Bomb), nullptr);
}

TEST_F(GameSettingsTest, LookupsByTypeTakeTheFirstRecordOfThatType) {
    Record<UpgradeData>("upgrades/A", {{"UpgradeType", "Attractor"}, {"Name", "first"}});
    Record<UpgradeData>("upgrades/B", {{"UpgradeType", "Attractor"}, {"Name", "second"}});
    Record<UpgradeData>("upgrades/C", {{"UpgradeType", "MaxFuel"}});
    auto settings = Settings({{"UpgradeDatas", {"upgrades/A", "upgrades/B", "upgrades/C"}},
                              {"EnabledUpgradeTypes", {"Attractor", "MaxFuel"}}});
    // A and B share a type, so only their Name tells which one the lookup took; B must not turn up
    // in the list of available upgrades either.
    EXPECT_EQ(settings->GetUpgradeData(UpgradeType::Attractor)->Name, "first");
    auto upgrades = settings->AvailableUpgrades();
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0]->Name, "first");
    EXPECT_EQ(upgrades[1]->UpgradeType, UpgradeType::MaxFuel);
}

struct ShopOfferCase {
    const char* label;
    int balance;
    float share;
    bool adsEnabled;
    // Which of the three perks (Length 30, Damage 60, Fuel 30 but topped) carries the offer.
    bool length, damage, fuel;
};

TEST_F(GameSettingsTest, TheShopOfferGoesToTheCheapestUnaffordableItemWithinTheShare) {
    // An offer needs the missing coins to be at most price × share, rounded up. With 21 coins
    // Length lacks 9 and the limit is 9, so it is offered; with 20 it lacks 10 and is not. The
    // offer does not then move on to Damage, since Length is still the cheapest unaffordable perk.
    // At 30 coins Length is affordable, and Damage, lacking 30 of 60, takes over.
    const ShopOfferCase cases[] = {
        {"share 1: the cheapest unaffordable perk, topped ones skipped", 25, 1.0f, true, true, false, false},
        {"no balance at all still gets the cheapest", 0, 1.0f, true, true, false, false},
        {"30 × 0.3 rounds to 9: 21 coins are enough", 21, 0.3f, true, true, false, false},
        {"20 coins are not", 20, 0.3f, true, false, false, false},
        {"once the cheaper is affordable the next one carries it", 30, 1.0f, true, false, true, false},
        {"ads disabled: never", 25, 1.0f, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both resets come before anything is set up: AddCoins adds to the stored balance, so
        // coins left from the previous row would shift every limit.
        SettingsAssets::Clear();
        PlayerPrefs::DeleteAll();
        Perk("Length", 30);
        Perk("Damage", 60);
        // A MaxLevel of 0 means the stored level 0 is already the top. Fuel costs the same as
        // Length, so only being topped keeps it out of the running.
        Perk("Fuel", 30, 0);
        auto settings = Settings({{"PerkDatas", {"perks/Fuel", "perks/Length", "perks/Damage"}},
                                  {"PerkMaxRemainingCoinsForAdsPercentage", c.share},
                                  {"AdsEnabled", c.adsEnabled}});
        Hub(settings);
        CacheManager::AddCoins(c.balance);
        EXPECT_EQ(settings->ShouldShowAdsButtonForPerk(PerkOf(*settings, PerkType::Length)), c.length);
        EXPECT_EQ(settings->ShouldShowAdsButtonForPerk(PerkOf(*settings, PerkType::Damage)), c.damage);
        EXPECT_EQ(settings->ShouldShowAdsButtonForPerk(PerkOf(*settings, PerkType::Fuel)), c.fuel);
    }
}

TEST_F(GameSettingsTest, TheShopOfferRoundsTheFloatProductUp) {
    // 100 × 0.3 in 32-bit float is a hair above 30, so the video may make up 31 coins.
    Record<UpgradeData>("upgrades/A", {{"UpgradeType", "Attractor"}, {"InitialCost", 100}});
    // The share is left out, so the upgrade default of 0.3 applies. The product is about 30.000002
    // and rounds up to 31: with 68 coins the item lacks 32 and gets no offer, with 69 it lacks 31
    // and does. Doing the product in double, or rounding to nearest, would move this limit.
    auto settings = Settings({{"UpgradeDatas", {"upgrades/A"}}});
    Hub(settings);
    const auto& item = *settings->GetUpgradeData(UpgradeType::Attractor);
    CacheManager::AddCoins(68);
    EXPECT_FALSE(settings->ShouldShowAdsButtonForUpgrade(item));
    CacheManager::AddCoins(1);
    EXPECT_TRUE(settings->ShouldShowAdsButtonForUpgrade(item));
}

TEST_F(GameSettingsTest, OnEqualPricesTheEarlierItemCarriesTheOffer) {
    Perk("Length", 40);
    Perk("Damage", 40);
    // The list names Damage before Length, and so does the enabled order, so Damage wins the tie.
    // No coins are added: each perk lacks its whole price of 40, which the default perk share has
    // to allow.
    auto settings = Settings({{"PerkDatas", {"perks/Damage", "perks/Length"}}, {"EnabledPerkTypes", {"Damage", "Length"}}});
    Hub(settings);
    EXPECT_TRUE(settings->ShouldShowAdsButtonForPerk(PerkOf(*settings, PerkType::Damage)));
    EXPECT_FALSE(settings->ShouldShowAdsButtonForPerk(PerkOf(*settings, PerkType::Length)));
}

struct SkinOfferCase {
    const char* label;
    json settings;
    int balance;
    bool unlocked;
    bool offered;
};

TEST_F(GameSettingsTest, EachSkinIsJudgedAloneWithAStrictUnroundedComparison) {
    // An empty object keeps the defaults, a share of 0.3. For a price of 10000 the limit is 3000:
    // 7001 coins lack 2999 and pass, 7000 lack exactly 3000 and fail, because the comparison is
    // strict. The perk rule would accept equality.
    const json share = json::object();
    // Switching the percentage off leaves a fixed default limit of 2000, again strict: 8001 coins
    // lack 1999, 8000 lack 2000.
    const json fixed = {{"SkinMaxRemainingCoinsForAdsUsePercentage", false}};
    const SkinOfferCase cases[] = {
        {"share 0.3 of 10000: 7001 gets it", share, 7001, false, true},
        {"7000 does not", share, 7000, false, false},
        {"affordable: no offer", share, 10000, false, false},
        {"unlocked: no offer", share, 9000, true, false},
        {"fixed 2000: 8001 gets it", fixed, 8001, false, true},
        {"fixed 2000: 8000 does not", fixed, 8000, false, false},
        {"ads disabled: never", {{"AdsEnabled", false}}, 9999, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SettingsAssets::Clear();
        // The unlocked state is stored in the preferences under the skin, and the same skin
        // returns in each row. Without this reset the unlocked row would suppress the offer
        // expected in the row after it.
        PlayerPrefs::DeleteAll();
        auto skin = Record<SkinData>("skins/S", {{"ID", "s"}, {"Price", 10000}});
        auto settings = Settings(c.settings);
        CacheManager::AddCoins(c.balance);
        if (c.unlocked) CacheManager::UnlockSkin(*skin);
        EXPECT_EQ(settings->ShouldShowAdsButtonForSkin(*skin), c.offered);
        // The reward is the plain difference whether or not the offer shows: 0 for the affordable
        // row and 1000 for the unlocked one.
        EXPECT_EQ(settings->AdsCoinRewardForSkin(*skin), 10000 - c.balance);
    }
}

struct InterstitialCase {
    int level;
    int interval;
    // Answers after each of six more failures or restarts.
    std::array<bool, 6> answers;
};

TEST_F(GameSettingsTest, TheInterstitialRuleCountsFailuresAndRestartsFromTheFirstCompletedLevel) {
    // The rule fires when the count is a multiple of the interval and the stored level is at least
    // 1. Interval 3 answers on the third and sixth step, interval 2 on every second one. An
    // interval of 0 must be caught before it is used as a divisor.
    const InterstitialCase cases[] = {
        {0, 3, {false, false, false, false, false, false}},  // nothing before the first level is completed
        {1, 3, {false, false, true, false, false, true}},
        {7, 2, {false, true, false, true, false, true}},
        {1, 0, {false, false, false, false, false, false}},   // not a positive count: never, and no fault
        {1, -2, {false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", interval " << c.interval);
        SettingsAssets::Clear();
        auto settings = Settings({{"AdsInterstitialLevelInterval", c.interval}});
        CacheManager::SaveLevel(c.level);
        // The count lives for the whole run; start from a multiple of both intervals.
        while (CacheManager::GetNumberOfRestarts() % 6 != 0) CacheManager::IncrementNumberOfRestarts();
        // Six steps cover whole periods of 2 and of 3, and leave the count on a multiple of 6
        // again for the next row.
        for (bool expected : c.answers) {
            CacheManager::IncrementNumberOfRestarts();
            EXPECT_EQ(settings->ShouldShowInterstitial(), expected) << "count " << CacheManager::GetNumberOfRestarts();
        }
    }
}

class WeaponLookupTest : public GameSettingsTest {
protected:
    // Records load as soon as they are provided, so the order runs from the bottom up: skins, then
    // the weapons that name them, then the settings that name the weapons. A name that cannot be
    // found yet would be logged as a missing record.
    void SetUp() override {
        Record<SkinData>("skins/t1", {{"ID", "torch_regular"}});
        Record<SkinData>("skins/t2", {{"ID", "torch_gold"}});
        Record<SkinData>("skins/w1", {{"ID", "wheel_regular"}});
        Record<SkinData>("skins/w2", {{"ID", "wheel_gold"}});
        Record<SkinData>("skins/w3", {{"ID", "wheel_neon"}});
        Record<WeaponData>("weapons/torch", {{"ID", "torch"}, {"SkinDatas", {"skins/t1", "skins/t2"}}});
        Record<WeaponData>("weapons/wheel", {{"ID", "wheel"}, {"SkinDatas", {"skins/w1", "skins/w2", "skins/w3"}}});
        settings = Settings({{"WeaponDatas", {"weapons/torch", "weapons/wheel"}}});
        torch = settings->WeaponDatas[0];
        wheel = settings->WeaponDatas[1];
    }
    std::shared_ptr<const GameSettings> settings;
    std::shared_ptr<const WeaponData> torch, wheel;
};

TEST_F(WeaponLookupTest, BuyingASkinOfALockedWeaponUnlocksTheWeaponOnce) {
    // The return value is the weapon that this purchase newly unlocked. Buying wheel_gold opens
    // the wheel but leaves its first skin, wheel_regular, locked.
    auto weapon = settings->UnlockSkin(*wheel->SkinDatas[1]);
    EXPECT_EQ(weapon, wheel);
    EXPECT_TRUE(CacheManager::GetHasUnlockedSkin(*wheel->SkinDatas[1]));
    EXPECT_TRUE(CacheManager::GetHasUnlockedWeapon(*wheel));
    EXPECT_FALSE(CacheManager::GetHasUnlockedSkin(*wheel->SkinDatas[0]));

    // The wheel is open by now, so nullptr means no new weapon, not a failed purchase: the skin
    // itself is still unlocked.
    EXPECT_EQ(settings->UnlockSkin(*wheel->SkinDatas[2]), nullptr);
    EXPECT_TRUE(CacheManager::GetHasUnlockedSkin(*wheel->SkinDatas[2]));
}

TEST_F(WeaponLookupTest, TheStoredChoicesResolveElseTheFirstOnes) {
    EXPECT_EQ(settings->GetSelectedWeaponData(), torch);
    EXPECT_EQ(settings->GetSelectedSkinDataForCurrentWeapon(), torch->SkinDatas[0]);

    CacheManager::SelectWeapon(*wheel);
    CacheManager::SelectSkinForWeaponData(*wheel->SkinDatas[2], *wheel);
    EXPECT_EQ(settings->GetSelectedWeaponData(), wheel);
    EXPECT_EQ(settings->GetSelectedSkinDataForCurrentWeapon(), wheel->SkinDatas[2]);
    // Skin choices are stored per weapon, so choosing a skin for the wheel leaves the torch on its
    // first one.
    EXPECT_EQ(settings->GetSelectedSkinDataForWeapon(*torch), torch->SkinDatas[0]);

    // Writing the keys directly imitates preferences that name content no longer in the settings.
    // The weapon and the skin each have to fall back to the first entry rather than return
    // nullptr.
    PlayerPrefs::SetString("WEAPON_SELECTED", "removed_weapon");
    PlayerPrefs::SetString("SKIN_SELECTED_torch", "removed_skin");
    EXPECT_EQ(settings->GetSelectedWeaponData(), torch);
    EXPECT_EQ(settings->GetSelectedSkinDataForWeapon(*torch), torch->SkinDatas[0]);
}

TEST_F(WeaponLookupTest, SkinsListAndFindTheirWeapon) {
    auto all = settings->GetAllSkinDatas();
    std::vector<std::string> ids;
    for (const auto& skin : all) ids.push_back(skin->ID);
    // The order is weapon by weapon as the settings list them, and within a weapon as its own list
    // has them.
    EXPECT_EQ(ids, (std::vector<std::string>{"torch_regular", "torch_gold", "wheel_regular", "wheel_gold", "wheel_neon"}));
    EXPECT_EQ(settings->GetWeaponDataWithSkin(*wheel->SkinDatas[1]), wheel);

    LogCapture log;
    SkinData stray;
    EXPECT_EQ(settings->GetWeaponDataWithSkin(stray), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find any WeaponData with given SkinData"));
}

TEST_F(GameSettingsTest, ValidationListsEachDuplicateOnceInOrderOfFirstOccurrence) {
    Record<SkinData>("skins/a", {{"ID", "x"}, {"Name", "Red"}});
    Record<SkinData>("skins/b", {{"ID", "y"}, {"Name", "Red"}});
    Record<SkinData>("skins/c", {{"ID", "x"}, {"Name", "Blue"}});
    Record<SkinData>("skins/d", {{"ID", "y"}, {"Name", "Blue"}});
    Record<SkinData>("skins/e", {{"ID", "x"}, {"Name", "Green"}});
    Record<WeaponData>("weapons/one", {{"ID", "one"}, {"SkinDatas", {"skins/a", "skins/b", "skins/c", "skins/d", "skins/e"}}});
    Record<WeaponData>("weapons/two", {{"ID", "two"}, {"SkinDatas", {"skins/a"}}});
    Record<WeaponData>("weapons/one_again", {{"ID", "one"}, {"SkinDatas", {"skins/a"}}});
    Record<WeaponData>("weapons/two_again", {{"ID", "two"}, {"SkinDatas", {"skins/e"}}});
    // The second "one" comes before the second "two", yet "two" must be reported first, because
    // the order goes by where an ID first appears. ID x occurs three times in weapon 'one' and is
    // still listed once. Skin checks stay within one weapon: skins/a sits in three of them without
    // being a duplicate, and the weapons with a single skin produce no message.
    auto settings = Settings({{"WeaponDatas", {"weapons/two", "weapons/one", "weapons/one_again", "weapons/two_again"}}});

    LogCapture log;
    settings->ValidateWeaponDatas();
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "Weapon Validation Error. The following weapon duplicate Ids exist:\ntwo\none",
                                  "Skin Validation Error. The following skin duplicate Ids exist for weapon ID 'one':\nx\ny",
                                  "Skin Validation Error. The following skin duplicate names exist for weapon ID 'one':\nRed\nBlue",
                              }));
}

TEST_F(GameSettingsTest, ValidContentValidatesSilently) {
    auto settings = SettingsAssets::Load<GameSettings>("GameSettings");  // the shipped content
    // Capture starts after the load, so only what validation itself logs is counted.
    LogCapture log;
    settings->ValidateWeaponDatas();
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
