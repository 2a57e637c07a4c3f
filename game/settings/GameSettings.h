/*
 * Keeps tuning values as plain public fields with built-in defaults, next to const queries that
 * the shop, ad and weapon code can ask. SettingsAssets creates the record by its kind, ReadFields
 * overwrites the defaults from JSON, and Unusable is asked once reading is done. From then on the
 * record is shared as a pointer to const, so callers read it and do not write it. Changing
 * progress has no field here: a perk's level, for instance, is fetched by PerkData from
 * CacheManager.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "game/play/BombType.h"
#include "game/settings/PerkData.h"
#include "game/settings/SettingsAsset.h"
#include "game/settings/UpgradeData.h"
#include "game/settings/WeaponData.h"

// A forward declaration is enough while this header only holds a shared_ptr to the type; code that
// looks inside the texture needs Texture2D.h.
class Texture2D;

// The tuning of the melting game, its shop catalogues, its weapons and its ad rules. Template
// and effect fields hold template names.
class GameSettings : public SettingsAsset {
public:
    // SettingsAssets registers the factory under this string and compares it with the "Kind" of a
    // settings file, so renaming it breaks files that spell the old one.
    static constexpr const char* kKind = "GameSettings";

    // Player and weapon
    float PlayerSpeed = 1.0f;
    float PlayerFlameRotationSpeed = 1.0f;
    float PlayerFlameRotationAngle = 360.0f;
    float PlayerTargetRange = 1.0f;
    float PlayerFuelIntervalBetweenConsumption = 1.0f;
    bool PlayerPreventGunTargetOverlay = false;
    float PlayerGunCollisionStopRadius = 2.0f;
    bool PlayerStartWithArmsBent = false;
    int PlayerMinLengthToBent = 5;
    float PlayerFirstArmAngle = 45.0f;
    float PlayerIntermediateArmsAngle = -90.0f;

    // Perks
    float PerkMaxRemainingCoinsForAdsPercentage = 1.0f;

    // Fluid and targets
    float FluidByTarget = 1.0f;
    float FluidConvertionInterval = 0.25f;
    float FluidSpawnMaxRandomOffset = 0.1f;
    float TargetParticleRandomRotationStrength = 10.0f;
    float TargetParticleRandomScaleStrength = 0.1f;
    float TargetParticleInitialHp = 100.0f;
    float TargetHpRegenerationPerSecond = 0.0f;
    bool TargetChangeColorByHeat = true;
    Color TargetHeatColor;
    bool TargetParticleEnableBorderCollidersOnly = false;

    // Bombs
    std::string BombTemplate;
    // Null until a file names a texture.
    std::shared_ptr<Texture2D> BombTexture;
    std::vector<::BombType> BombEnabledTypes{::BombType::Falling, ::BombType::Static};
    std::string BombLostEffectTemplate;
    std::string BombExplosionEffectTemplate;
    int BombTargetParticleResolutionDefault = 4;
    Color BombHeatColor;
    float BombFallingSpeed = 10.0f;
    float BombGenerationIntervalMin = 20.0f;
    float BombGenerationIntervalMax = 25.0f;
    float BombParticleHpRegenerationPerSecond = 1.0f;
    float BombParticleHp = 3.0f;
    float BombExplosionRadius = 10.0f;
    float BombExplosionDamange = 5.0f;
    float BombStaticBounceSizeMultiplier = 1.1f;
    float BombStaticBounceDuration = 1.0f;
    std::vector<::BombType> BombIndicatorForTypes{::BombType::Falling, ::BombType::Static};

    // Coins
    float CoinSpawnRange = 0.02f;
    float CoinLifetime = 3.0f;
    float CoinAdditionalScaleFactorByValue = 0.01f;
    float CoinMaxAdditionalScaleFactor = 1.0f;

    // Level flow
    std::string VictoryEffectTemplate;
    // A fraction of one despite the name, as in the other Percentage fields: 0.99 stands for 99
    // percent.
    float VictoryPercentage = 0.99f;
    float RestartDelay = 3.0f;
    bool LogicResetPerksOnNextLevel = true;
    bool LogicAllowResourceConversionOnLevelFailed = false;
    bool LogicUseFuelWhenIdle = true;
    float LogicFuelWarningPercentageOfInitialValue = 0.5f;
    int LogicTargetResolutionDefault = 2;

    // Skin offers
    bool SkinMaxRemainingCoinsForAdsUsePercentage = true;
    // This limit is a fraction, while the next one is an amount of coins, so the two values cannot
    // be swapped.
    float SkinMaxRemainingCoinsForAdsPercentage = 0.3f;
    float SkinMaxRemainingCoinsForAds = 2000.0f;

    // Hard targets
    int HardTargetResolution = 1;
    float HardTargetParticleInitialHp = 20.0f;
    float HardTargetHpRegenerationPerSecond = 2.0f;
    std::string HardTargetDestroyEffect;
    bool HardTargetShouldGenerateParticleWhenMelted = true;

    // Weapons, upgrades, tank and multiplier
    std::vector<std::shared_ptr<const WeaponData>> WeaponDatas;
    std::vector<std::shared_ptr<const UpgradeData>> UpgradeDatas;
    // The braces hold two iterators, so the vector copies the whole range; in BombEnabledTypes the
    // braces list the elements themselves.
    std::vector<::UpgradeType> EnabledUpgradeTypes{kAllUpgradeTypes.begin(), kAllUpgradeTypes.end()};
    float GasCyliderMinScale = 1.0f;
    float GasCyliderMaxScale = 1.5f;
    float GasCyliderScaleDuration = 0.5f;
    float MultiplierScaleMultiplier = 1.2f;
    float MultiplierScaleDuration = 0.2f;
    float UpgradeMaxRemainingCoinsForAdsPercentage = 0.3f;

    // Ads and frame rate
    int AdsMinLevelCompletedToShowInterstitial = 1;
    int AdsInterstitialLevelInterval = 3;
    bool AdsEnabled = true;
    float AdsInterstitialWaitTime = 30.0f;
    int TargetFrameRate = 60;

    // The interstitial rule: asked after a failure or restart was counted.
    bool ShouldShowInterstitial() const;
    // Returned by value: a caller may sort or trim its list without touching this record, though
    // the entries still point to the shared data.
    std::vector<std::shared_ptr<const PerkData>> AvailablePerks() const;
    std::vector<std::shared_ptr<const UpgradeData>> AvailableUpgrades() const;
    std::shared_ptr<const PerkData> GetPerkData(::PerkType perkType) const;
    std::shared_ptr<const UpgradeData> GetUpgradeData(::UpgradeType upgradeType) const;

    // Takes the base class, so a PerkData can be passed as it is.
    bool ShouldShowAdsButtonForPerk(const UpgradableItemData& item) const;
    bool ShouldShowAdsButtonForUpgrade(const UpgradableItemData& item) const;
    // At most one item of `items` carries the offer: the cheapest one the player cannot afford.
    bool ShouldShowAdsButtonForUpgradableItem(const UpgradableItemData& item,
                                              const std::vector<const UpgradableItemData*>& items,
                                              float share) const;
    bool ShouldShowAdsButtonForSkin(const SkinData& skinData) const;
    int AdsCoinRewardForSkin(const SkinData& skinData) const;

    // Unlocks the skin, and its weapon when that was still locked; returns the weapon just
    // unlocked, or nullptr.
    std::shared_ptr<const WeaponData> UnlockSkin(const SkinData& skinData) const;
    // No field of this class stores the selection, so choosing another weapon does not need the
    // settings to be reloaded.
    std::shared_ptr<const WeaponData> GetSelectedWeaponData() const;
    std::shared_ptr<const SkinData> GetSelectedSkinDataForWeapon(const WeaponData& weaponData) const;
    std::shared_ptr<const SkinData> GetSelectedSkinDataForCurrentWeapon() const;
    std::shared_ptr<const WeaponData> GetWeaponDataWithSkin(const SkinData& skinData) const;
    std::vector<std::shared_ptr<const SkinData>> GetAllSkinDatas() const;
    // Being const and returning nothing, it can neither drop an entry nor hand a verdict to its
    // caller; refusing a record is the job of Unusable.
    void ValidateWeaponDatas() const;

    // Runs while SettingsAssets builds the record. A field added above has to be read here too, or
    // it keeps its default and its JSON entry is reported as unknown.
    void ReadFields(SettingsReader& reader) override;
    // A non-empty answer makes SettingsAssets look for the shipped copy, unless the JSON was
    // handed in through Provide.
    std::string Unusable() const override;

private:
    void ReadPlayerFields(SettingsReader& reader);
    void ReadPlayFields(SettingsReader& reader);
    void ReadShopFields(SettingsReader& reader);
    // Works on a const record and a const reader: it can log through the reader's Error but cannot
    // correct a value.
    void CheckContent(const SettingsReader& reader) const;

    // Private, unlike WeaponDatas, so outside code gets its perks through AvailablePerks or
    // GetPerkData.
    std::vector<std::shared_ptr<const PerkData>> _perkDatas;
    // Starts with all five perk types, copied from kAllPerkTypes; a type added to that array is
    // enabled by default as well.
    std::vector<::PerkType> _enabledPerkTypes{kAllPerkTypes.begin(), kAllPerkTypes.end()};
};
