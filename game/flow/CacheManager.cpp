/*
 * Reads and writes the player's progress in PlayerPrefs: coins, levels, perks, upgrades, weapons,
 * skins and the daily streak. The getters go to the store on each call; only the last published
 * coin balance is held in memory. Changes to coins, perks and upgrades are stored first and then
 * submitted to their stream, so a subscriber that reads back finds the new value. Increments go
 * through SaturatingAdd.
 */
#include "game/flow/CacheManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/Report.h"
#include "engine/core/StoreFlush.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/settings/SkinData.h"
#include "game/settings/WeaponData.h"
#include "kit/core/PublishSubject.h"

using TremoGameKit::Core::ISubject;
using TremoGameKit::Core::PublishSubject;

namespace {

// Perk and upgrade names and item IDs become part of the stored key, as in prefix_name. Renaming
// one leaves the player's earlier value under the old key.
std::string Key(const char* prefix, const std::string& name) { return std::string(prefix) + "_" + name; }

// The streams live for the run, created with the class.
PublishSubject<GameCoinTransition>& CoinStream() {
    static PublishSubject<GameCoinTransition> subject(0);
    return subject;
}
PublishSubject<PerkType>& PerkStream() {
    static PublishSubject<PerkType> subject(0);
    return subject;
}
PublishSubject<UpgradeType>& UpgradeStream() {
    static PublishSubject<UpgradeType> subject(0);
    return subject;
}

// Stored counters saturate at the ends of 32 bits: a wrapped total would read as a loss.
int SaturatingAdd(int a, int b, const std::string& key) {
    // The sum is formed in 64 bits because overflow of a signed int is undefined. 2147483640 plus
    // 10 is clamped to 2147483647 and logged.
    const long long sum = static_cast<long long>(a) + b;
    const int saturated = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (saturated != sum) Debug::LogWarning(key + " is at the end of its range and stays at " + std::to_string(saturated));
    return saturated;
}

void AddToInt(const std::string& key, int increment) {
    PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key), increment, key));
}

// The balance subscribers were last told, which the reload listener in PublishCoins compares with
// the store.
int& LastPublishedCoins() {
    static int coins = 0;
    return coins;
}

}  // namespace

int CacheManager::Coins() { return PlayerPrefs::GetInt(COINS); }

int CacheManager::TotalCoins() { return PlayerPrefs::GetInt(COINS_TOTAL); }

void CacheManager::AddCoins(int coinsIncrease) {
    const int previous = Coins();
    const int current = SaturatingAdd(previous, coinsIncrease, COINS);
    PlayerPrefs::SetInt(COINS, current);
    // The running total takes the same increase but saturates on its own, so it can reach its
    // limit while the balance is still below it.
    AddToInt(COINS_TOTAL, coinsIncrease);
    PublishCoins(previous, current);
}

void CacheManager::RemoveCoins(int coinsDecrease) {
    const int previous = Coins();
    // The lowest int has no positive counterpart, so the decrease is raised to one above it before
    // the sign is turned. The lifetime total is not touched by spending.
    const int current = SaturatingAdd(previous, -std::max(coinsDecrease, -std::numeric_limits<int>::max()), COINS);
    PlayerPrefs::SetInt(COINS, current);
    PublishCoins(previous, current);
}

void CacheManager::PublishCoins(int previous, int current) {
    // A gain the disk could not take is read back out of the store; the balance shown follows.
    static const int listener = StoreFlush::AddReloadListener([] {
        const int stored = Coins();
        // If 100 to 150 was published and the store falls back to 100, subscribers receive 150 to
        // 100. When the balances agree, nothing is sent.
        if (stored != LastPublishedCoins()) PublishCoins(LastPublishedCoins(), stored);
    });
    (void)listener;
    // Set before the submit, so a subscriber that changes the coins again leaves its newer balance
    // here instead of having it overwritten on return.
    LastPublishedCoins() = current;
    Report::Write("coins", {{"previous", previous}, {"current", current}});
    CoinStream().Submit(GameCoinTransition{previous, current});
}

int CacheManager::GetLevel() { return PlayerPrefs::GetInt(LEVEL); }

void CacheManager::SaveLevel(int level) {
    PlayerPrefs::SetInt(LEVEL, level);
    Report::Write("level", {{"value", level}});
}

int CacheManager::GetDrawItLevel(const std::string& id) { return PlayerPrefs::GetInt(Key(DRAWIT_LEVEL, id)); }

// The level's ID is in the key, and the value is just a mark of 1.
void CacheManager::SaveDrawItLevel(const std::string& id) { PlayerPrefs::SetInt(Key(DRAWIT_LEVEL, id), 1); }

int CacheManager::GetPerkLevel(PerkType perkType) { return PlayerPrefs::GetInt(Key(PERK_LEVEL, PerkTypeName(perkType))); }

int CacheManager::GetTotalPerkLevel(PerkType perkType) {
    return PlayerPrefs::GetInt(Key(PERK_TOTAL_LEVEL, PerkTypeName(perkType)));
}

void CacheManager::IncreasePerkLevel(PerkType perkType, int increment) {
    AddToInt(Key(PERK_LEVEL, PerkTypeName(perkType)), increment);
    // Both counters are stored before the single submit. They differ after ResetPerkLevel, which
    // clears the level but keeps the total.
    AddToInt(Key(PERK_TOTAL_LEVEL, PerkTypeName(perkType)), increment);
    PerkStream().Submit(perkType);
}

void CacheManager::ResetPerkLevel(PerkType perkType) {
    PlayerPrefs::SetInt(Key(PERK_LEVEL, PerkTypeName(perkType)), 0);
    PerkStream().Submit(perkType);
}

int CacheManager::GetUpgradeLevel(UpgradeType upgradeType) {
    return PlayerPrefs::GetInt(Key(UPGRADE_LEVEL, UpgradeTypeName(upgradeType)));
}

void CacheManager::IncreaseUpgradeLevel(UpgradeType upgradeType, int increment) {
    AddToInt(Key(UPGRADE_LEVEL, UpgradeTypeName(upgradeType)), increment);
    UpgradeStream().Submit(upgradeType);
}

bool CacheManager::GetHasUnlockedWeapon(const WeaponData& weaponData) {
    // An item without a stored entry reads as 0 and so as locked.
    return PlayerPrefs::GetInt(Key(WEAPON_UNLOCKED, weaponData.ID), 0) > 0;
}

void CacheManager::UnlockWeapon(const WeaponData& weaponData) { PlayerPrefs::SetInt(Key(WEAPON_UNLOCKED, weaponData.ID), 1); }

std::string CacheManager::GetSelectedWeaponId() { return PlayerPrefs::GetString(WEAPON_SELECTED); }

void CacheManager::SelectWeapon(const WeaponData& weaponData) { PlayerPrefs::SetString(WEAPON_SELECTED, weaponData.ID); }

bool CacheManager::GetHasUnlockedSkin(const SkinData& skinData) {
    // The key holds the skin's ID alone, so an unlock is not tied to a weapon.
    return PlayerPrefs::GetInt(Key(SKIN_UNLOCKED, skinData.ID), 0) > 0;
}

void CacheManager::UnlockSkin(const SkinData& skinData) { PlayerPrefs::SetInt(Key(SKIN_UNLOCKED, skinData.ID), 1); }

std::string CacheManager::GetSelectedSkinIdForWeaponData(const WeaponData& weaponData) {
    return PlayerPrefs::GetString(Key(SKIN_SELECTED, weaponData.ID));
}

void CacheManager::SelectSkinForWeaponData(const SkinData& skinData, const WeaponData& weaponData) {
    // Keyed by weapon with the skin as the value, so each weapon keeps its own choice.
    PlayerPrefs::SetString(Key(SKIN_SELECTED, weaponData.ID), skinData.ID);
}

DateTime CacheManager::GetLastLevelCompletedDate() {
    // The default "0" parses as zero ticks, so a player without a stored date gets no warning.
    const std::string stored = PlayerPrefs::GetString(LAST_LEVEL_COMPLETED_DATE, "0");
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // The end check refuses text with a tail, such as "12x", which from_chars would otherwise
    // accept as 12. Empty text and numbers too large for 64 bits come back as errors.
    if (error != std::errc() || end != stored.data() + stored.size() || ticks < 0) {
        // Only this store writes the value; an edited one must not stop a level completion.
        Debug::LogWarning(std::string(LAST_LEVEL_COMPLETED_DATE) + " holds '" + stored +
                          "', not a tick count; counting the streak from the start");
        return DateTime();
    }
    return DateTime(ticks);
}

void CacheManager::SaveLastLevelCompletedDate(DateTime dateTime) {
    PlayerPrefs::SetString(LAST_LEVEL_COMPLETED_DATE, std::to_string(dateTime.Ticks()));
}

int CacheManager::GetConsecutiveDaysWithLevelCompleted() { return PlayerPrefs::GetInt(CONSECUTIVE_DAYS_WITH_LEVEL_COMPLETED); }

void CacheManager::IncrementConsecutiveDaysWithLevelCompleted() { AddToInt(CONSECUTIVE_DAYS_WITH_LEVEL_COMPLETED, 1); }

void CacheManager::ResetConsecutiveDaysWithLevelCompleted() { PlayerPrefs::SetInt(CONSECUTIVE_DAYS_WITH_LEVEL_COMPLETED, 0); }

// Counts at most one completion per calendar day. A streak of 3 last extended yesterday becomes 4;
// after a longer gap, or with a stored date later than today, it starts again at 1.
void CacheManager::UpdateConsecutiveDaysWithLevelCompleted(DateTime today) {
    const DateTime lastDay = GetLastLevelCompletedDate().Date();
    // Both sides are cut to the date, since times of day would make the comparisons fail.
    today = today.Date();
    if (lastDay == today) return;
    // The reset comes before the increment, so that today counts as the first day of a new streak.
    if (lastDay.AddDays(1) != today) ResetConsecutiveDaysWithLevelCompleted();
    IncrementConsecutiveDaysWithLevelCompleted();
    SaveLastLevelCompletedDate(today);
}

ISubject<GameCoinTransition>& CacheManager::CoinSubject() { return CoinStream(); }

ISubject<PerkType>& CacheManager::PerkLevelChangedSubject() { return PerkStream(); }

ISubject<UpgradeType>& CacheManager::UpgradeLevelChangedSubject() { return UpgradeStream(); }
