#pragma once

#include <string>

#include "game/flow/DateTime.h"
#include "game/flow/GameCoinTransition.h"
#include "game/settings/PerkType.h"
#include "game/settings/UpgradeType.h"
#include "kit/core/ISubject.h"

class SkinData;
class WeaponData;

// The player's lasting progress over the preference store. Nothing is cached: every read goes to
// the store, so readers agree across scene loads. Writes are not flushed; the store commits each.
class CacheManager {
public:
    static constexpr const char* COINS = "COINS";
    static constexpr const char* COINS_TOTAL = "COINS_TOTAL";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* PERK_LEVEL = "PERK_LEVEL";
    static constexpr const char* PERK_TOTAL_LEVEL = "PERK_TOTAL_LEVEL";
    static constexpr const char* UPGRADE_LEVEL = "UPGRADE_LEVEL";
    static constexpr const char* WEAPON_UNLOCKED = "WEAPON_UNLOCKED";
    static constexpr const char* WEAPON_SELECTED = "WEAPON_SELECTED";
    static constexpr const char* SKIN_UNLOCKED = "SKIN_UNLOCKED";
    static constexpr const char* SKIN_SELECTED = "SKIN_SELECTED";
    static constexpr const char* LAST_LEVEL_COMPLETED_DATE = "LAST_LEVEL_COMPLETED_DATE";
    static constexpr const char* CONSECUTIVE_DAYS_WITH_LEVEL_COMPLETED = "CONSECUTIVE_DAYS_WITH_LEVEL_COMPLETED";
    static constexpr const char* DRAWIT_LEVEL = "DRAWIT_LEVEL";

    static int Coins();
    static int TotalCoins();
    static void AddCoins(int coinsIncrease);
    // Callers check the balance first; the store lets it go below 0.
    static void RemoveCoins(int coinsDecrease);

    static int GetLevel();
    static void SaveLevel(int level);
    static int GetDrawItLevel(const std::string& id);
    static void SaveDrawItLevel(const std::string& id);

    static int GetPerkLevel(PerkType perkType);
    static int GetTotalPerkLevel(PerkType perkType);
    static void IncreasePerkLevel(PerkType perkType, int increment);
    static void ResetPerkLevel(PerkType perkType);
    static int GetUpgradeLevel(UpgradeType upgradeType);
    static void IncreaseUpgradeLevel(UpgradeType upgradeType, int increment);

    static bool GetHasUnlockedWeapon(const WeaponData& weaponData);
    static void UnlockWeapon(const WeaponData& weaponData);
    static std::string GetSelectedWeaponId();
    static void SelectWeapon(const WeaponData& weaponData);
    // Unlocking is keyed by the skin ID alone; the choice is kept per weapon.
    static bool GetHasUnlockedSkin(const SkinData& skinData);
    static void UnlockSkin(const SkinData& skinData);
    static std::string GetSelectedSkinIdForWeaponData(const WeaponData& weaponData);
    static void SelectSkinForWeaponData(const SkinData& skinData, const WeaponData& weaponData);

    // The stored day; a value that is not a tick count reads as the year-1 origin.
    static DateTime GetLastLevelCompletedDate();
    static void SaveLastLevelCompletedDate(DateTime dateTime);
    static int GetConsecutiveDaysWithLevelCompleted();
    static void IncrementConsecutiveDaysWithLevelCompleted();
    static void ResetConsecutiveDaysWithLevelCompleted();
    // The daily streak after a level completed on `today`: a second completion that day changes
    // nothing, the day after the last one adds 1, any other day starts again at 1.
    static void UpdateConsecutiveDaysWithLevelCompleted(DateTime today);

    // Failures and restarts in this run of the program; not stored.
    static int GetNumberOfRestarts() { return _numberOfRestarts; }
    static void IncrementNumberOfRestarts() { ++_numberOfRestarts; }

    static TremoGameKit::Core::ISubject<GameCoinTransition>& CoinSubject();
    static TremoGameKit::Core::ISubject<PerkType>& PerkLevelChangedSubject();
    static TremoGameKit::Core::ISubject<UpgradeType>& UpgradeLevelChangedSubject();

private:
    static void PublishCoins(int previous, int current);

    static inline int _numberOfRestarts = 0;
};
