/*
 * Checks the stored progress of a player: coins, level, perks, upgrades, unlocks, selections and
 * the daily streak. CacheManager is called through static functions that read and write
 * PlayerPrefs and publish changes on subjects. The tests therefore look from both sides: they
 * write through one and read through the other, and record what the subjects deliver. Each test
 * opens a temporary store named after itself, and loops over cases clear it with DeleteAll() so
 * that values do not add up.
 */
#include <functional>
#include <limits>

#include <sqlite3.h>

#include "engine/core/StoreFlush.h"
#include "game/flow/CacheManager.h"
#include "game/settings/SkinData.h"
#include "game/settings/WeaponData.h"
#include "kit/core/Observer.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

class CacheManagerTest : public ::testing::Test {
protected:
    CacheManagerTest() : prefs(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        Debug::SetConsoleEnabled(false);
    }

    // Everything a stream delivers while the recorder lives.
    template <class T>
    struct Recorder {
        // The callback captures this, so a Recorder must stay where it was built: a copy or move
        // would leave the subscription writing into the old object. The destructor disposes of the
        // subscription for the same reason.
        explicit Recorder(TremoGameKit::Core::ISubject<T>& subject)
            : observer(subject.Subscribe([this](const T& value) { values.push_back(value); })) {}
        ~Recorder() { observer->Dispose(); }
        // Declared ahead of observer because members are built in this order: a subject that
        // delivers during Subscribe() needs the vector to exist.
        std::vector<T> values;
        std::shared_ptr<TremoGameKit::Core::Observer<T>> observer;
    };

    static WeaponData Weapon(const std::string& id) {
        WeaponData weapon;
        weapon.ID = id;
        return weapon;
    }
    static SkinData Skin(const std::string& id) {
        SkinData skin;
        skin.ID = id;
        return skin;
    }

    TempPrefs prefs;
};

TEST_F(CacheManagerTest, AFreshStoreReadsTheDefaults) {
    EXPECT_EQ(CacheManager::Coins(), 0);
    EXPECT_EQ(CacheManager::TotalCoins(), 0);
    EXPECT_EQ(CacheManager::GetLevel(), 0);
    EXPECT_EQ(CacheManager::GetSelectedWeaponId(), "");
    EXPECT_EQ(CacheManager::GetSelectedSkinIdForWeaponData(Weapon("torch")), "");
    for (PerkType type : kAllPerkTypes) {
        EXPECT_EQ(CacheManager::GetPerkLevel(type), 0);
        EXPECT_EQ(CacheManager::GetTotalPerkLevel(type), 0);
    }
    for (UpgradeType type : kAllUpgradeTypes) EXPECT_EQ(CacheManager::GetUpgradeLevel(type), 0);
    EXPECT_EQ(CacheManager::GetConsecutiveDaysWithLevelCompleted(), 0);
    // Zero ticks stand for no completion so far; as a date that is 1 January of year 1.
    EXPECT_EQ(CacheManager::GetLastLevelCompletedDate().Ticks(), 0);
    EXPECT_FALSE(CacheManager::GetHasUnlockedWeapon(Weapon("torch")));
    EXPECT_EQ(CacheManager::GetDrawItLevel("CAT"), 0);
}

// A key, a call that should write it and the value to find there. stringValue decides which column
// of the case counts; when it is set, intValue is ignored.
struct KeyCase {
    const char* key;
    std::function<void()> write;
    int intValue;
    const char* stringValue;  // nullptr: an integer key
};

// The key texts are the format of players' existing stores. Renaming one, or an enumerator whose
// name is part of one such as "PERK_LEVEL_Size", would make stored progress read as the default.
TEST_F(CacheManagerTest, EachValueLivesUnderItsOwnKey) {
    const WeaponData torch = Weapon("torch");
    const SkinData gold = Skin("torch_gold");
    const KeyCase cases[] = {
        {"COINS", [] { CacheManager::AddCoins(7); }, 7, nullptr},
        {"COINS_TOTAL", [] { CacheManager::AddCoins(7); }, 7, nullptr},
        {"LEVEL", [] { CacheManager::SaveLevel(4); }, 4, nullptr},
        {"PERK_LEVEL_Size", [] { CacheManager::IncreasePerkLevel(PerkType::Size, 2); }, 2, nullptr},
        {"PERK_TOTAL_LEVEL_Bomb", [] { CacheManager::IncreasePerkLevel(PerkType::Bomb, 3); }, 3, nullptr},
        {"UPGRADE_LEVEL_CoinMultiplier", [] { CacheManager::IncreaseUpgradeLevel(UpgradeType::CoinMultiplier, 1); }, 1,
         nullptr},
        {"WEAPON_UNLOCKED_torch", [&] { CacheManager::UnlockWeapon(torch); }, 1, nullptr},
        {"WEAPON_SELECTED", [&] { CacheManager::SelectWeapon(torch); }, 0, "torch"},
        {"SKIN_UNLOCKED_torch_gold", [&] { CacheManager::UnlockSkin(gold); }, 1, nullptr},
        {"SKIN_SELECTED_torch", [&] { CacheManager::SelectSkinForWeaponData(gold, torch); }, 0, "torch_gold"},
        {"CONSECUTIVE_DAYS_WITH_LEVEL_COMPLETED", [] { CacheManager::IncrementConsecutiveDaysWithLevelCompleted(); }, 1,
         nullptr},
        {"LAST_LEVEL_COMPLETED_DATE", [] { CacheManager::SaveLastLevelCompletedDate(DateTime::FromDate(2026, 3, 1)); }, 0,
         "639079200000000000"},
        {"DRAWIT_LEVEL_CAT", [] { CacheManager::SaveDrawItLevel("CAT"); }, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Several cases write more than one key. AddCoins(7) fills both COINS and COINS_TOTAL, and
        // without the clearing the second case would find 14.
        PlayerPrefs::DeleteAll();
        c.write();
        if (c.stringValue)
            EXPECT_EQ(PlayerPrefs::GetString(c.key), c.stringValue);
        else
            EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.intValue);
    }
}

TEST_F(CacheManagerTest, CoinsMoveTheBalanceAndOnlyAdditionsTheTotal) {
    // Written straight to the store, so that the balance and the lifetime total start apart and
    // cannot be mistaken for each other.
    PlayerPrefs::SetInt("COINS", 5);
    PlayerPrefs::SetInt("COINS_TOTAL", 100);
    Recorder<GameCoinTransition> coins(CacheManager::CoinSubject());

    CacheManager::AddCoins(10);
    EXPECT_EQ(CacheManager::Coins(), 15);
    EXPECT_EQ(CacheManager::TotalCoins(), 110);
    CacheManager::RemoveCoins(15);
    EXPECT_EQ(CacheManager::Coins(), 0);
    EXPECT_EQ(CacheManager::TotalCoins(), 110);
    // A transition holds the balance before and after. Adding 10 to 5 gives {5, 15}, and removing
    // 15 gives {15, 0}.
    EXPECT_EQ(coins.values, (std::vector<GameCoinTransition>{{5, 15}, {15, 0}}));
}

// A gain the disk refused is taken back on screen too: the balance shown is the one stored.
TEST_F(CacheManagerTest, AGainTheDiskRefusedIsPublishedBackToTheStoredBalance) {
    PlayerPrefs::SetInt("COINS", 5);
    // Puts the 5 on disk while writing still works; it is the balance the refused gain has to fall
    // back to.
    StoreFlush::EndOfFrame();
    sqlite3* other = nullptr;
    sqlite3_open((prefs.dir() / "prefs.sqlite3").c_str(), &other);
    // A view takes the place of the table under the same name. SQLite still reads through it but
    // refuses writes to it, so the next flush fails with the connection intact.
    sqlite3_exec(other, "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT * FROM kept;", nullptr, nullptr,
                 nullptr);
    sqlite3_close(other);
    Recorder<GameCoinTransition> coins(CacheManager::CoinSubject());
    CacheManager::AddCoins(4);
    StoreFlush::EndOfFrame();
    EXPECT_EQ(CacheManager::Coins(), 5);
    // The gain is published as soon as it is made, {5, 9}. The failed flush then publishes the way
    // back, {9, 5}, so a listener that shows the last value is right again.
    EXPECT_EQ(coins.values, (std::vector<GameCoinTransition>{{5, 9}, {9, 5}}));
}

// Counters stop at the end of 32 bits: a wrapped lifetime total would read as coins lost.
TEST_F(CacheManagerTest, CountersSaturateAtTheEndsOfTheirRange) {
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    // Only 5 below the maximum, so adding 100 would wrap to a negative number; the sum has to stop
    // at the maximum instead.
    PlayerPrefs::SetInt("COINS", top - 5);
    PlayerPrefs::SetInt("COINS_TOTAL", top - 1);
    CacheManager::AddCoins(100);
    EXPECT_EQ(CacheManager::Coins(), top);
    EXPECT_EQ(CacheManager::TotalCoins(), top);
    // The same at the lower end: one above the minimum, less the largest int, stops at the
    // minimum.
    PlayerPrefs::SetInt("COINS", bottom + 1);
    CacheManager::RemoveCoins(top);
    EXPECT_EQ(CacheManager::Coins(), bottom);
    PlayerPrefs::SetInt("PERK_TOTAL_LEVEL_Length", top);
    CacheManager::IncreasePerkLevel(PerkType::Length, 1);
    EXPECT_EQ(CacheManager::GetTotalPerkLevel(PerkType::Length), top);
}

TEST_F(CacheManagerTest, APerkResetKeepsItsTotalAndEveryChangeIsPublishedAfterTheWrite) {
    std::vector<std::pair<int, int>> seenOnPublication;  // (level, total) read by the listener
    // Reads the store from inside the callback. A publication made before its write would show the
    // old numbers here.
    auto observer = CacheManager::PerkLevelChangedSubject().Subscribe([&](const PerkType& type) {
        seenOnPublication.emplace_back(CacheManager::GetPerkLevel(type), CacheManager::GetTotalPerkLevel(type));
    });
    Recorder<UpgradeType> upgrades(CacheManager::UpgradeLevelChangedSubject());

    CacheManager::IncreasePerkLevel(PerkType::Damage, 1);
    CacheManager::IncreasePerkLevel(PerkType::Damage, 1);
    CacheManager::ResetPerkLevel(PerkType::Damage);
    CacheManager::IncreaseUpgradeLevel(UpgradeType::MaxFuel, 2);
    // The callback refers to a local vector, so it must be detached before the test returns.
    observer->Dispose();

    // Two increases give {1, 1} and {2, 2}. The reset takes the level to 0 and leaves the total at
    // 2.
    EXPECT_EQ(seenOnPublication, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {0, 2}}));
    EXPECT_EQ(upgrades.values, std::vector<UpgradeType>{UpgradeType::MaxFuel});
    EXPECT_EQ(CacheManager::GetUpgradeLevel(UpgradeType::MaxFuel), 2);
}

TEST_F(CacheManagerTest, StreamsDoNotReplayToLateSubscribers) {
    CacheManager::AddCoins(3);
    // Subscribed after the coins were added. Someone who joins late has to read the current
    // balance from CacheManager.
    Recorder<GameCoinTransition> coins(CacheManager::CoinSubject());
    EXPECT_TRUE(coins.values.empty());
}

TEST_F(CacheManagerTest, UnlocksCountAnyPositiveValueAndSkinsUnlockByIdAlone) {
    // An unlock is any value above zero: 5 counts as unlocked and -1 does not.
    PlayerPrefs::SetInt("WEAPON_UNLOCKED_torch", 5);
    PlayerPrefs::SetInt("SKIN_UNLOCKED_broken", -1);
    EXPECT_TRUE(CacheManager::GetHasUnlockedWeapon(Weapon("torch")));
    EXPECT_FALSE(CacheManager::GetHasUnlockedSkin(Skin("broken")));

    CacheManager::UnlockSkin(Skin("gold"));  // a torch skin; the wheel has a "gold" too
    EXPECT_TRUE(CacheManager::GetHasUnlockedSkin(Skin("gold")));

    // The selection is stored under the weapon's ID, so choosing "gold" for the torch leaves the
    // wheel without a choice.
    CacheManager::SelectSkinForWeaponData(Skin("gold"), Weapon("torch"));
    EXPECT_EQ(CacheManager::GetSelectedSkinIdForWeaponData(Weapon("wheel")), "");
}

TEST_F(CacheManagerTest, TheLastCompletedDayRoundTripsAsATickCount) {
    const DateTime day = DateTime::FromDate(2026, 3, 1);
    CacheManager::SaveLastLevelCompletedDate(day);
    EXPECT_EQ(CacheManager::GetLastLevelCompletedDate(), day);
    // Fixes the origin of the tick count. 1 March 2026 is 739,675 days later, and at
    // 864,000,000,000 ticks a day this gives the 639079200000000000 stored in these tests.
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromDate(2026, 3, 2).Ticks() - day.Ticks(), DateTime::TicksPerDay);
    EXPECT_EQ(DateTime::Today(), DateTime::Now().Date());
}

TEST_F(CacheManagerTest, TheStreakCountsConsecutiveCalendarDays) {
    struct Completion {
        int month, day, hour;
        int streak;
    };
    // The rows build on each other: every completion is judged against the date the row above it
    // stored, so their order matters.
    const Completion completions[] = {
        {3, 1, 9, 1},   // the first completion ever
        {3, 1, 23, 1},  // again the same day
        {3, 2, 0, 2},   // the next day, just after midnight
        {3, 4, 12, 1},  // a day left out
        {3, 5, 8, 2},
        {2, 20, 8, 1},  // the clock turned back
    };
    for (const auto& c : completions) {
        // The hour is added to show that dates are compared, not durations. 23:00 on 1 March and
        // 0:00 on 2 March are an hour apart and still make two days.
        const DateTime moment(DateTime::FromDate(2026, c.month, c.day).Ticks() + c.hour * 3600 * DateTime::TicksPerSecond);
        CacheManager::UpdateConsecutiveDaysWithLevelCompleted(moment);
        EXPECT_EQ(CacheManager::GetConsecutiveDaysWithLevelCompleted(), c.streak) << c.month << "/" << c.day;
        // The hour is cut off before storing. The date also follows the clock backwards, so the
        // next completion is measured from the earlier day.
        EXPECT_EQ(CacheManager::GetLastLevelCompletedDate(), DateTime::FromDate(2026, c.month, c.day));
    }
}

TEST_F(CacheManagerTest, AnEditedDateDoesNotStopACompletion) {
    // Covers text, nothing at all, digits with a tail, a negative count and a number too large for
    // 64 bits.
    for (const char* stored : {"yesterday", "", "12abc", "-5", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::DeleteAll();
        // A streak of 4 makes the fall to 1 visible; an unreadable date is treated like a gap.
        PlayerPrefs::SetInt("CONSECUTIVE_DAYS_WITH_LEVEL_COMPLETED", 4);
        PlayerPrefs::SetString("LAST_LEVEL_COMPLETED_DATE", stored);
        LogCapture log;
        CacheManager::UpdateConsecutiveDaysWithLevelCompleted(DateTime::FromDate(2026, 3, 1));
        EXPECT_EQ(CacheManager::GetConsecutiveDaysWithLevelCompleted(), 1);
        // The bad text is replaced by a valid date, so the next completion can continue the
        // streak.
        EXPECT_EQ(PlayerPrefs::GetString("LAST_LEVEL_COMPLETED_DATE"), "639079200000000000");
        EXPECT_TRUE(log.ContainsSubstring("LAST_LEVEL_COMPLETED_DATE holds"));
    }
}

}  // namespace
