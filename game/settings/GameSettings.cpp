/*
 * Loads the game's tuning values and answers questions about perks, upgrades, weapons, skins and
 * ads. ReadFields fills the fields first and checks the content last; the query methods then
 * combine those records with the player's progress, which CacheManager holds. Lookups walk the
 * lists in order and return the first match, so list order decides between duplicates and supplies
 * the default weapon and skin. Returned records are shared and const, and several methods compare
 * them by address, so callers should pass on the records they got from here and not copies.
 */
#include "game/settings/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "game/flow/CacheManager.h"
#include "game/settings/SettingsReader.h"

namespace {

// The values that occur more than once, each listed once, in order of first occurrence.
std::vector<std::string> Duplicates(const std::vector<std::string>& values) {
    // Counting comes first, because a value's first occurrence can't show yet whether it will
    // repeat. The second pass keeps the input order: a, b, a, c, b gives a, b. The set stops a
    // value from being listed again at its later occurrences.
    std::map<std::string, int> counts;
    for (const auto& value : values) ++counts[value];
    std::vector<std::string> duplicates;
    std::set<std::string> listed;
    for (const auto& value : values)
        if (counts[value] > 1 && listed.insert(value).second) duplicates.push_back(value);
    return duplicates;
}

std::string JoinLines(const std::vector<std::string>& values) {
    std::string joined;
    // The line break goes before every value but the first, so the text has no trailing break and
    // an empty list gives an empty string.
    for (size_t i = 0; i < values.size(); ++i) joined += (i ? "\n" : "") + values[i];
    return joined;
}

// The member pointer names the field to compare, which lets one search serve both perks and
// upgrades. The first match wins, and null means that no record has the type. The records
// themselves are dereferenced unchecked, so the list must not hold null.
template <class Record, class Type>
std::shared_ptr<const Record> FirstOfType(const std::vector<std::shared_ptr<const Record>>& records, Type type,
                                          Type Record::*field) {
    for (const auto& record : records)
        if ((*record).*field == type) return record;
    return nullptr;
}

}  // namespace

bool GameSettings::ShouldShowInterstitial() const {
    if (CacheManager::GetLevel() < AdsMinLevelCompletedToShowInterstitial) return false;
    // A count of 0 or below would divide by zero: no interstitials after failures then.
    if (AdsInterstitialLevelInterval <= 0) return false;
    // With an interval of 3 this is true at 0, 3 and 6 restarts; a count of 0 passes too, since 0
    // % 3 is 0.
    return CacheManager::GetNumberOfRestarts() % AdsInterstitialLevelInterval == 0;
}

// The result follows the order of the enabled types, not that of the records. An enabled type
// without a record is left out, so the list can be shorter than the enabled one but holds no null.
std::vector<std::shared_ptr<const PerkData>> GameSettings::AvailablePerks() const {
    std::vector<std::shared_ptr<const PerkData>> perks;
    for (::PerkType type : _enabledPerkTypes)
        if (auto perk = GetPerkData(type)) perks.push_back(std::move(perk));
    return perks;
}

std::vector<std::shared_ptr<const UpgradeData>> GameSettings::AvailableUpgrades() const {
    std::vector<std::shared_ptr<const UpgradeData>> upgrades;
    for (::UpgradeType type : EnabledUpgradeTypes)
        if (auto upgrade = GetUpgradeData(type)) upgrades.push_back(std::move(upgrade));
    return upgrades;
}

// This searches all records, whether or not the type is enabled; AvailablePerks is the one that
// applies the enabled list.
std::shared_ptr<const PerkData> GameSettings::GetPerkData(::PerkType perkType) const {
    return FirstOfType(_perkDatas, perkType, &PerkData::PerkType);
}

std::shared_ptr<const UpgradeData> GameSettings::GetUpgradeData(::UpgradeType upgradeType) const {
    return FirstOfType(UpgradeDatas, upgradeType, &UpgradeData::UpgradeType);
}

bool GameSettings::ShouldShowAdsButtonForPerk(const UpgradableItemData& item) const {
    std::vector<const UpgradableItemData*> items;
    // The list from AvailablePerks is gone after the loop, but the plain pointers stay valid
    // because _perkDatas shares ownership of the same records.
    for (const auto& perk : AvailablePerks()) items.push_back(perk.get());
    return ShouldShowAdsButtonForUpgradableItem(item, items, PerkMaxRemainingCoinsForAdsPercentage);
}

bool GameSettings::ShouldShowAdsButtonForUpgrade(const UpgradableItemData& item) const {
    std::vector<const UpgradableItemData*> items;
    for (const auto& upgrade : AvailableUpgrades()) items.push_back(upgrade.get());
    return ShouldShowAdsButtonForUpgradableItem(item, items, UpgradeMaxRemainingCoinsForAdsPercentage);
}

// The button goes to one item at most: the cheapest one that is not at its maximum level and that
// the balance can't pay for. With 80 coins and costs of 50, 100 and 200, the 50 is skipped as
// affordable and the 100 is chosen. On equal costs the earlier item keeps the place.
bool GameSettings::ShouldShowAdsButtonForUpgradableItem(const UpgradableItemData& item,
                                                        const std::vector<const UpgradableItemData*>& items,
                                                        float share) const {
    if (!AdsEnabled) return false;
    const int balance = CacheManager::Coins();
    const UpgradableItemData* cheapest = nullptr;
    for (const UpgradableItemData* each : items) {
        if (!each || each->HasReachedMaxLevel() || each->GetCurrentCost() <= balance) continue;
        if (!cheapest || each->GetCurrentCost() < cheapest->GetCurrentCost()) cheapest = each;
    }
    // The comparison is by address, so the item must be the very record from the list. It also
    // covers the case without a candidate, where cheapest is still null.
    if (cheapest != &item) return false;
    const int cost = item.GetCurrentCost();
    // The product is a 32-bit float, rounded up to a whole coin: 100 × 0.3 makes up 31 coins.
    const float allowance = static_cast<float>(cost) * share;
    // For a cost of 100 and a share of 0.3 the balance must be at least 100 - 31 = 69 coins.
    return balance >= cost - static_cast<int>(std::ceil(allowance));
}

bool GameSettings::ShouldShowAdsButtonForSkin(const SkinData& skinData) const {
    const int balance = CacheManager::Coins();
    // A skin that is already unlocked or affordable needs no help from an ad.
    if (!AdsEnabled || CacheManager::GetHasUnlockedSkin(skinData) || balance >= skinData.Price) return false;
    // The allowance is either a share of the price or a flat number of coins, as the flag selects.
    const float allowance = SkinMaxRemainingCoinsForAdsUsePercentage
                                ? static_cast<float>(skinData.Price) * SkinMaxRemainingCoinsForAdsPercentage
                                : SkinMaxRemainingCoinsForAds;
    // The comparison is strict, unlike the one for perks and upgrades: a price of 1000 with an
    // allowance of 250 needs more than 750 coins.
    return static_cast<float>(skinData.Price) - allowance < static_cast<float>(balance);
}

// The reward is exactly what is missing: a price of 1000 and a balance of 800 give 200. It is
// positive only while the balance is below the price, which ShouldShowAdsButtonForSkin makes a
// condition of the button.
int GameSettings::AdsCoinRewardForSkin(const SkinData& skinData) const { return skinData.Price - CacheManager::Coins(); }

// Returns the weapon only if this call unlocked it along with the skin, so a caller can tell a new
// weapon from a new skin for an old one. Null also covers a skin that belongs to no listed weapon;
// the skin itself is unlocked even then.
std::shared_ptr<const WeaponData> GameSettings::UnlockSkin(const SkinData& skinData) const {
    CacheManager::UnlockSkin(skinData);
    auto weapon = GetWeaponDataWithSkin(skinData);
    // The question has to come before UnlockWeapon, or the weapon would no longer count as new.
    if (!weapon || CacheManager::GetHasUnlockedWeapon(*weapon)) return nullptr;
    CacheManager::UnlockWeapon(*weapon);
    return weapon;
}

// A saved ID that matches no weapon, for instance after the list has changed, falls back to the
// first weapon. Null is returned only when the list is empty.
std::shared_ptr<const WeaponData> GameSettings::GetSelectedWeaponData() const {
    const std::string selected = CacheManager::GetSelectedWeaponId();
    for (const auto& weapon : WeaponDatas)
        if (weapon->ID == selected) return weapon;
    return WeaponDatas.empty() ? nullptr : WeaponDatas.front();
}

// The selection is looked up per weapon and falls back in the same way to that weapon's first
// skin; a weapon without skins gives null.
std::shared_ptr<const SkinData> GameSettings::GetSelectedSkinDataForWeapon(const WeaponData& weaponData) const {
    const std::string selected = CacheManager::GetSelectedSkinIdForWeaponData(weaponData);
    for (const auto& skin : weaponData.SkinDatas)
        if (skin->ID == selected) return skin;
    return weaponData.SkinDatas.empty() ? nullptr : weaponData.SkinDatas.front();
}

std::shared_ptr<const SkinData> GameSettings::GetSelectedSkinDataForCurrentWeapon() const {
    auto weapon = GetSelectedWeaponData();
    return weapon ? GetSelectedSkinDataForWeapon(*weapon) : nullptr;
}

std::shared_ptr<const WeaponData> GameSettings::GetWeaponDataWithSkin(const SkinData& skinData) const {
    for (const auto& weapon : WeaponDatas)
        for (const auto& skin : weapon->SkinDatas)
            if (skin.get() == &skinData) return weapon;
    Debug::LogError("Couldn't find any WeaponData with given SkinData");
    return nullptr;
}

// Skins come grouped by weapon, in list order, and locked ones are included.
std::vector<std::shared_ptr<const SkinData>> GameSettings::GetAllSkinDatas() const {
    std::vector<std::shared_ptr<const SkinData>> skins;
    for (const auto& weapon : WeaponDatas) skins.insert(skins.end(), weapon->SkinDatas.begin(), weapon->SkinDatas.end());
    return skins;
}

// Only logs what it finds and changes nothing. Duplicate IDs matter because the selection lookups
// stop at the first match, which would leave a later weapon or skin with the same ID out of reach.
void GameSettings::ValidateWeaponDatas() const {
    std::vector<std::string> weaponIds;
    for (const auto& weapon : WeaponDatas) weaponIds.push_back(weapon->ID);
    if (auto duplicates = Duplicates(weaponIds); !duplicates.empty())
        Debug::LogError("Weapon Validation Error. The following weapon duplicate Ids exist:\n" + JoinLines(duplicates));

    // Skin IDs and names are compared within one weapon, so the same ID under two weapons is not
    // reported.
    for (const auto& weapon : WeaponDatas) {
        std::vector<std::string> ids, names;
        for (const auto& skin : weapon->SkinDatas) {
            ids.push_back(skin->ID);
            names.push_back(skin->Name);
        }
        if (auto duplicates = Duplicates(ids); !duplicates.empty())
            Debug::LogError("Skin Validation Error. The following skin duplicate Ids exist for weapon ID '" + weapon->ID +
                            "':\n" + JoinLines(duplicates));
        if (auto duplicates = Duplicates(names); !duplicates.empty())
            Debug::LogError("Skin Validation Error. The following skin duplicate names exist for weapon ID '" +
                            weapon->ID + "':\n" + JoinLines(duplicates));
    }
}

void GameSettings::ReadFields(SettingsReader& reader) {
    ReadPlayerFields(reader);
    ReadPlayFields(reader);
    ReadShopFields(reader);
    // The check has to come last, since it looks at the records and lists that ReadShopFields
    // fills.
    CheckContent(reader);
}

void GameSettings::ReadPlayerFields(SettingsReader& r) {
    r.Read("PlayerSpeed", PlayerSpeed, 0.0f, 100.0f);
    r.Read("PlayerFlameRotationSpeed", PlayerFlameRotationSpeed, 0.0f, 100.0f);
    // This is the whole opening angle; Weapon::ClampRotation allows half of it to either side, so
    // 360 leaves the flame free to turn all the way.
    r.Read("PlayerFlameRotationAngle", PlayerFlameRotationAngle, 0.0f, 360.0f);
    r.Read("PlayerTargetRange", PlayerTargetRange, 0.0f, 100.0f);
    r.Read("PlayerFuelIntervalBetweenConsumption", PlayerFuelIntervalBetweenConsumption, 0.01f, 60.0f);
    r.Read("PlayerPreventGunTargetOverlay", PlayerPreventGunTargetOverlay);
    r.Read("PlayerGunCollisionStopRadius", PlayerGunCollisionStopRadius, 0.0f, 50.0f);
    r.Read("PlayerStartWithArmsBent", PlayerStartWithArmsBent);
    r.Read("PlayerMinLengthToBent", PlayerMinLengthToBent, 0, 1000);
    r.Read("PlayerFirstArmAngle", PlayerFirstArmAngle, -360.0f, 360.0f);
    r.Read("PlayerIntermediateArmsAngle", PlayerIntermediateArmsAngle, -360.0f, 360.0f);
}

void GameSettings::ReadPlayFields(SettingsReader& r) {
    r.Read("FluidByTarget", FluidByTarget, 0.0f, 100.0f);
    r.Read("FluidConvertionInterval", FluidConvertionInterval, 0.001f, 60.0f);
    r.Read("FluidSpawnMaxRandomOffset", FluidSpawnMaxRandomOffset, 0.0f, 10.0f);
    r.Read("TargetParticleRandomRotationStrength", TargetParticleRandomRotationStrength, 0.0f, 360.0f);
    r.Read("TargetParticleRandomScaleStrength", TargetParticleRandomScaleStrength, 0.0f, 1.0f);
    // The minimum lies above zero because hit points serve as a divisor when a target's health is
    // turned into a share for its heat colour.
    r.Read("TargetParticleInitialHp", TargetParticleInitialHp, 0.001f, 1.0e6f);
    r.Read("TargetHpRegenerationPerSecond", TargetHpRegenerationPerSecond, 0.0f, 1.0e6f);
    r.Read("TargetChangeColorByHeat", TargetChangeColorByHeat);
    r.Read("TargetHeatColor", TargetHeatColor);
    r.Read("TargetParticleEnableBorderCollidersOnly", TargetParticleEnableBorderCollidersOnly);

    r.Read("BombTemplate", BombTemplate);
    r.ReadTexture("BombTexture", BombTexture);
    // The parser passed along turns the names in the settings into enum values.
    r.ReadEnums("BombEnabledTypes", BombEnabledTypes, &ParseBombType);
    r.Read("BombLostEffectTemplate", BombLostEffectTemplate);
    r.Read("BombExplosionEffectTemplate", BombExplosionEffectTemplate);
    r.Read("BombTargetParticleResolutionDefault", BombTargetParticleResolutionDefault, 1, 16);
    r.Read("BombHeatColor", BombHeatColor);
    r.Read("BombFallingSpeed", BombFallingSpeed, 0.0f, 1000.0f);
    r.Read("BombGenerationIntervalMin", BombGenerationIntervalMin, 0.1f, 3600.0f);
    r.Read("BombGenerationIntervalMax", BombGenerationIntervalMax, 0.1f, 3600.0f);
    r.Read("BombParticleHpRegenerationPerSecond", BombParticleHpRegenerationPerSecond, 0.0f, 1.0e6f);
    r.Read("BombParticleHp", BombParticleHp, 0.001f, 1.0e6f);
    r.Read("BombExplosionRadius", BombExplosionRadius, 0.0f, 100.0f);
    r.Read("BombExplosionDamange", BombExplosionDamange, 0.0f, 1.0e6f);
    r.Read("BombStaticBounceSizeMultiplier", BombStaticBounceSizeMultiplier, 0.0f, 10.0f);
    r.Read("BombStaticBounceDuration", BombStaticBounceDuration, 0.01f, 60.0f);
    r.ReadEnums("BombIndicatorForTypes", BombIndicatorForTypes, &ParseBombType);

    r.Read("CoinSpawnRange", CoinSpawnRange, 0.0f, 10.0f);
    r.Read("CoinLifetime", CoinLifetime, 0.0f, 60.0f);
    r.Read("CoinAdditionalScaleFactorByValue", CoinAdditionalScaleFactorByValue, 0.0f, 1.0f);
    r.Read("CoinMaxAdditionalScaleFactor", CoinMaxAdditionalScaleFactor, 0.0f, 10.0f);

    r.Read("VictoryEffectTemplate", VictoryEffectTemplate);
    // This is a fraction, not a number out of 100: 0.8 stands for 80 percent.
    r.Read("VictoryPercentage", VictoryPercentage, 0.01f, 1.0f);
    r.Read("RestartDelay", RestartDelay, 0.0f, 60.0f);
    r.Read("LogicResetPerksOnNextLevel", LogicResetPerksOnNextLevel);
    r.Read("LogicAllowResourceConversionOnLevelFailed", LogicAllowResourceConversionOnLevelFailed);
    r.Read("LogicUseFuelWhenIdle", LogicUseFuelWhenIdle);
    r.Read("LogicFuelWarningPercentageOfInitialValue", LogicFuelWarningPercentageOfInitialValue, 0.0f, 1.0f);
    // At least 1, because a picture's cell size is 1 / resolution: 4 gives cells of 0.25.
    r.Read("LogicTargetResolutionDefault", LogicTargetResolutionDefault, 1, 16);

    r.Read("HardTargetResolution", HardTargetResolution, 1, 16);
    r.Read("HardTargetParticleInitialHp", HardTargetParticleInitialHp, 0.001f, 1.0e6f);
    r.Read("HardTargetHpRegenerationPerSecond", HardTargetHpRegenerationPerSecond, 0.0f, 1.0e6f);
    r.Read("HardTargetDestroyEffect", HardTargetDestroyEffect);
    r.Read("HardTargetShouldGenerateParticleWhenMelted", HardTargetShouldGenerateParticleWhenMelted);

    // The limits above check each value alone, so the pair is compared once both are read. A
    // minimum of 20 with a maximum of 10 ends as 20 and 20, a fixed interval.
    if (BombGenerationIntervalMax < BombGenerationIntervalMin) {
        r.Error("BombGenerationIntervalMax", "is below BombGenerationIntervalMin; using BombGenerationIntervalMin");
        BombGenerationIntervalMax = BombGenerationIntervalMin;
    }
}

void GameSettings::ReadShopFields(SettingsReader& r) {
    r.ReadRecords("PerkDatas", _perkDatas);
    r.ReadEnums("EnabledPerkTypes", _enabledPerkTypes, &ParsePerkType);
    r.Read("PerkMaxRemainingCoinsForAdsPercentage", PerkMaxRemainingCoinsForAdsPercentage, 0.0f, 1.0f);

    // This flag decides which of the next two values counts in ShouldShowAdsButtonForSkin; the
    // other is read but has no effect there.
    r.Read("SkinMaxRemainingCoinsForAdsUsePercentage", SkinMaxRemainingCoinsForAdsUsePercentage);
    r.Read("SkinMaxRemainingCoinsForAdsPercentage", SkinMaxRemainingCoinsForAdsPercentage, 0.0f, 1.0f);
    r.Read("SkinMaxRemainingCoinsForAds", SkinMaxRemainingCoinsForAds, 0.0f, 1.0e9f);

    r.ReadRecords("WeaponDatas", WeaponDatas);
    r.ReadRecords("UpgradeDatas", UpgradeDatas);
    r.ReadEnums("EnabledUpgradeTypes", EnabledUpgradeTypes, &ParseUpgradeType);
    r.Read("GasCyliderMinScale", GasCyliderMinScale, 0.01f, 10.0f);
    r.Read("GasCyliderMaxScale", GasCyliderMaxScale, 0.01f, 10.0f);
    r.Read("GasCyliderScaleDuration", GasCyliderScaleDuration, 0.01f, 60.0f);
    r.Read("MultiplierScaleMultiplier", MultiplierScaleMultiplier, 0.0f, 10.0f);
    r.Read("MultiplierScaleDuration", MultiplierScaleDuration, 0.01f, 60.0f);
    r.Read("UpgradeMaxRemainingCoinsForAdsPercentage", UpgradeMaxRemainingCoinsForAdsPercentage, 0.0f, 1.0f);

    r.Read("AdsMinLevelCompletedToShowInterstitial", AdsMinLevelCompletedToShowInterstitial, 0, 1000000);
    // Read without limits, because 0 and below have a meaning: ShouldShowInterstitial then answers
    // false, and CheckContent reports the value.
    r.Read("AdsInterstitialLevelInterval", AdsInterstitialLevelInterval);
    r.Read("AdsEnabled", AdsEnabled);
    r.Read("AdsInterstitialWaitTime", AdsInterstitialWaitTime, 0.0f, 3600.0f);
    r.Read("TargetFrameRate", TargetFrameRate, 1, 1000);
}

// Returns the first reason why play can't work with these settings, or an empty string when there
// is none.
std::string GameSettings::Unusable() const {
    for (::PerkType type : kAllPerkTypes)
        if (!GetPerkData(type)) return std::string("has no record for the perk ") + PerkTypeName(type);
    for (::UpgradeType type : kAllUpgradeTypes)
        if (!GetUpgradeData(type)) return std::string("has no record for the upgrade ") + UpgradeTypeName(type);
    // One weapon with a skin is enough here, while CheckContent reports each weapon that lacks
    // one. An empty weapon list also counts as unarmed.
    const bool armed = std::any_of(WeaponDatas.begin(), WeaponDatas.end(),
                                   [](const auto& weapon) { return !weapon->SkinDatas.empty(); });
    return armed ? std::string() : "lists no weapon with a skin";
}

// Play asks for every perk and upgrade by type and expects a weapon with a skin.
void GameSettings::CheckContent(const SettingsReader& r) const {
    // Unlike Unusable, this goes on after a finding, so one load reports all the gaps together.
    for (::PerkType type : kAllPerkTypes)
        if (!GetPerkData(type)) r.Error("PerkDatas", std::string("has no record for the perk ") + PerkTypeName(type));
    for (::UpgradeType type : kAllUpgradeTypes)
        if (!GetUpgradeData(type))
            r.Error("UpgradeDatas", std::string("has no record for the upgrade ") + UpgradeTypeName(type));
    if (WeaponDatas.empty()) r.Error("WeaponDatas", "lists no weapon; the player has nothing to melt with");
    for (const auto& weapon : WeaponDatas)
        if (weapon->SkinDatas.empty()) r.Error("WeaponDatas", "holds the weapon '" + weapon->ID + "' without a skin");
    if (AdsInterstitialLevelInterval <= 0)
        r.Error("AdsInterstitialLevelInterval", "is not a positive count; no interstitial follows failures or restarts");
}
