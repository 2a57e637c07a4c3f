/*
 * Plays whole launches of the game and checks the rules around a level: what is selected at first,
 * when the detached share completes it, when the scene reloads and when an interstitial is asked
 * for. A test calls Launch(), drives the manager returned by Game(), and then looks at its state,
 * the stored values, the log or the report. A reload replaces that manager, so tests hold a Ref to
 * watch it go and call Game() again afterwards. Resetting the engine ends a run, and stored values
 * carry over to the next Launch() unless the test clears them.
 */
#include <fstream>

#include <sqlite3.h>

#include "bridge/DrawItBridgeCacheManager.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/flow/CacheManager.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LevelSettings.h"
#include "kit/core/Observer.h"
#include "tests/game/flow/GameSceneFixture.h"

namespace {

using nlohmann::json;

// A value as the file on disk holds it, read past the game's own store.
std::string StoredText(const std::filesystem::path& dir, const std::string& key) {
    // Uses a connection of its own, so a value that the game holds in memory but has not written
    // yet is not found.
    sqlite3* db = nullptr;
    // Returned when the file cannot be opened or has no such key, so that a missing value cannot
    // pass for an empty one.
    std::string value = "<missing>";
    // Read-only mode does not create the file, so looking for a value cannot leave an empty store
    // behind.
    if (sqlite3_open_v2((dir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        // A row's text is taken first and its integer when there is no text. SQLite converts the
        // integer on reading, so an unlock stored as 1 comes back as "1".
        sqlite3_prepare_v2(db, "SELECT coalesce(string_value, int_value) FROM prefs WHERE key = ?", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        sqlite3_finalize(query);
    }
    // SQLite can hand back a handle even when opening fails, so the close stands outside the
    // condition. The statement has been finalised by then, as closing requires.
    sqlite3_close(db);
    return value;
}

class GameFlowTest : public GameSceneTest {};

TEST_F(GameFlowTest, AFreshInstallPlaysLevelZeroWithTheFirstWeaponAndSkinChosen) {
    LogCapture log;
    Launch();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GameScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(ObjectExtensions::LevelSettings(nullptr).GetCurrentLevel(), 0);
    EXPECT_EQ(Game()->GetMaxProgress(), 100);

    const auto& settings = ObjectExtensions::GameSettings(nullptr);
    const auto& first = *settings.WeaponDatas.at(0);
    const auto& second = *settings.WeaponDatas.at(1);
    // Compares addresses: the manager has to use the very object from the settings, not a copy
    // with the same ID.
    EXPECT_EQ(Game()->WeaponData().get(), &first);
    EXPECT_EQ(StoredText(prefs.dir(), "WEAPON_UNLOCKED_" + first.ID), "1");
    EXPECT_EQ(StoredText(prefs.dir(), "SKIN_UNLOCKED_" + first.SkinDatas[0]->ID), "1");
    EXPECT_EQ(StoredText(prefs.dir(), "WEAPON_SELECTED"), first.ID);
    EXPECT_EQ(StoredText(prefs.dir(), "SKIN_SELECTED_" + first.ID), first.SkinDatas[0]->ID);
    // Every weapon gets its first skin chosen; only the first weapon is free.
    EXPECT_EQ(StoredText(prefs.dir(), "SKIN_SELECTED_" + second.ID), second.SkinDatas[0]->ID);
    EXPECT_FALSE(CacheManager::GetHasUnlockedWeapon(second));
    EXPECT_FALSE(CacheManager::GetHasUnlockedSkin(*first.SkinDatas[1]));

    EXPECT_EQ(log.Count("GameManager - New Game State: Menu"), 1);
    // Loading is the state the game starts in and is not announced as a change, so Menu is the
    // first state in the log.
    EXPECT_EQ(log.Count("GameManager - New Game State: Loading"), 0);
    EXPECT_TRUE(log.Contains("OnMainTargetGenerated. Number of main targets: 100"));
}

TEST_F(GameFlowTest, AStoredChoiceSurvivesTheNextLaunch) {
    Launch();
    const auto& second = *ObjectExtensions::GameSettings(nullptr).WeaponDatas.at(1);
    CacheManager::SelectWeapon(second);
    CacheManager::SelectSkinForWeaponData(*second.SkinDatas[1], second);
    // Ends the first run while the store stays. The second Launch() has to find these choices and
    // not put the first weapon and skin back.
    engine.reset();
    Launch();
    EXPECT_EQ(Game()->WeaponData().get(), &second);
    EXPECT_EQ(CacheManager::GetSelectedSkinIdForWeaponData(second), second.SkinDatas[1]->ID);
}

struct DetachCase {
    const char* label;
    std::function<void(GameManager&)> before;  // puts the game in the state under test
    GameState stateAfter99;
};

// The share needed lies above 98 and at or below 99 of the 100 pixels. Outside play, the same 99th
// pixel is counted but leaves the state as it was.
TEST_F(GameFlowTest, The99thOf100PixelsCompletesTheLevelOnlyWhilePlaying) {
    const DetachCase cases[] = {
        {"playing", [](GameManager& game) { game.StartLevel(); }, GameState::LevelCompleted},
        {"in the menu", [](GameManager&) {}, GameState::Menu},
        {"failed", [](GameManager& game) {
             game.StartLevel();
             game.LevelFailed();
         }, GameState::LevelFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Launch();
        c.before(*Game());
        // Taken after the preparation, because each case starts from a different state.
        const GameState state = Game()->GameState();
        Detach(98);
        EXPECT_EQ(Game()->GameState(), state) << "98 of 100 is below the share";
        Detach(1);
        EXPECT_EQ(Game()->GameState(), c.stateAfter99);
        // Holds for all three cases: pixels are counted in the menu and after a failure too.
        EXPECT_EQ(Game()->DetachedResources(), 99);
        // The stored level moves on in NextLevel(), so quitting on the victory screen repeats the
        // level.
        EXPECT_EQ(CacheManager::GetLevel(), 0) << "completing does not advance the level";
        engine.reset();
    }
}

TEST_F(GameFlowTest, HardTargetsReportedLateCountTowardTheShare) {
    Launch();
    // The total grows from 100 to 200 targets after loading. 99 detached pixels are then 49.5
    // percent, and play goes on until 99 hard ones bring it to 198 of 200, or 99 percent.
    Game()->OnHardTargetGenerated(100);
    Game()->StartLevel();
    Detach(99);
    EXPECT_EQ(Game()->GameState(), GameState::Game);
    for (int i = 0; i < 99; ++i) Game()->OnHardResourceDetached();
    EXPECT_EQ(Game()->GameState(), GameState::LevelCompleted);  // 198 of 200
}

TEST_F(GameFlowTest, SettingTheSameStateAgainPublishesAndLogsNothing) {
    Launch();
    std::vector<GameState> states;
    // This subject hands its current value to a new subscriber, unlike the coin stream, so Menu
    // arrives before anything has changed.
    auto observer = Game()->GameStateSubject().Subscribe([&](const GameState& s) { states.push_back(s); });
    LogCapture log;
    Game()->StartLevel();
    Game()->StartLevel();
    observer->Dispose();
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Menu, GameState::Game}));  // the current value, then one change
    EXPECT_EQ(log.Count("GameManager - New Game State: Game"), 1);
}

// Perk levels expected after NextLevel(), with the reset switched on or off. Damage is raised to 2
// and length to 1 beforehand.
struct NextLevelCase {
    bool resetPerks;
    int damageAfter, lengthAfter;
};

TEST_F(GameFlowTest, NextLevelStoresTheLevelResetsThePerksAndReloads) {
    for (const NextLevelCase c : {NextLevelCase{true, 0, 0}, NextLevelCase{false, 2, 1}}) {
        SCOPED_TRACE(c.resetPerks ? "perks reset" : "perks kept");
        PlayerPrefs::DeleteAll();
        SettingsAssets::Clear();
        SettingsAssets::Provide("levels/Test_100", {{"Texture", "test/square_10"}});
        // A second level: one that cannot be played is skipped, and the game goes on with the next.
        SettingsAssets::Provide("levels/Test_101", {{"Texture", "test/square_10"}});
        SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Test_100", "levels/Test_101"}}});
        // Patched before Launch(), so the run starts with the setting of this case.
        Patch("GameSettings", {{"LogicResetPerksOnNextLevel", c.resetPerks}});
        Launch();
        CacheManager::IncreasePerkLevel(PerkType::Damage, 2);
        CacheManager::IncreasePerkLevel(PerkType::Length, 1);
        Game()->StartLevel();
        Detach(99);
        ASSERT_EQ(Game()->GameState(), GameState::LevelCompleted);

        std::vector<PerkType> published;
        auto observer = CacheManager::PerkLevelChangedSubject().Subscribe([&](const PerkType& t) { published.push_back(t); });
        // Turns false once the manager it refers to is destroyed, which shows that the scene
        // really reloaded.
        Ref<GameManager> attempt(Game());
        Game()->NextLevel();
        observer->Dispose();
        // Already stored when NextLevel() returns, a frame ahead of the reload, so the new scene
        // reads the new level.
        EXPECT_EQ(CacheManager::GetLevel(), 1);
        EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Damage), c.damageAfter);
        EXPECT_EQ(CacheManager::GetPerkLevel(PerkType::Length), c.lengthAfter);
        // The totals keep their values in both cases; the reset touches the current levels alone.
        EXPECT_EQ(CacheManager::GetTotalPerkLevel(PerkType::Damage), 2);
        EXPECT_EQ(CacheManager::GetTotalPerkLevel(PerkType::Length), 1);
        // With the reset on, every perk type is published in the order of kAllPerkTypes, including
        // those still at 0. With it off, nothing is published.
        if (c.resetPerks)
            EXPECT_EQ(published, std::vector<PerkType>(kAllPerkTypes.begin(), kAllPerkTypes.end()));
        else
            EXPECT_TRUE(published.empty());

        Frames(1);
        EXPECT_FALSE(attempt) << "the scene reloaded";
        WaitForMenu();
        EXPECT_EQ(Game()->DetachedResources(), 0);
        engine.reset();
    }
}

TEST_F(GameFlowTest, ARestartReloadsTheSameLevelThreeSecondsLater) {
    Launch();
    Game()->StartLevel();
    Ref<GameManager> attempt(Game());
    Game()->RestartLevel();
    EXPECT_EQ(Game()->GameState(), GameState::LevelRestarted);
    // 2.9 s is just inside the delay and the old manager must still be there. The next 0.2 s
    // brings it to 3.1 s, past the reload.
    Seconds(2.9f);
    ASSERT_TRUE(attempt) << "still waiting";
    EXPECT_EQ(attempt->GameState(), GameState::LevelRestarted);
    Seconds(0.2f);
    EXPECT_FALSE(attempt);
    WaitForMenu();
    // A restart plays the same level again, so the stored level has not moved.
    EXPECT_EQ(CacheManager::GetLevel(), 0);
}

TEST_F(GameFlowTest, RetryAndReloadNowReloadAtTheEndOfTheFrame) {
    Launch();
    Ref<GameManager> attempt(Game());
    Game()->RetryLevel();
    Frames(1);
    EXPECT_FALSE(attempt);
    WaitForMenu();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

// Whether the game asked for an interstitial: with no wait, the ad policy is ready every frame,
// and a request that passes its gate makes it wait again.
class InterstitialRuleTest : public GameFlowTest {
protected:
    // Runs an action and tells whether it asked for an interstitial, by seeing the policy go from
    // ready to waiting. The policy must be ready beforehand, or the result would be true without a
    // request.
    bool Asked(const std::function<void()>& act) {
        AdsManager* ads = AdsManager::Instance();
        EXPECT_TRUE(ads && ads->ReadyToShowInterstitial());
        act();
        return !ads->ReadyToShowInterstitial();
    }
    // Plays one level to a restart or a failure and returns to the menu, adding to the list
    // whether the ending asked for an ad. Asked() wraps the ending alone, so the question is
    // settled before the scene reloads.
    void Attempt(std::vector<bool>& asked, bool restart) {
        Game()->StartLevel();
        if (restart) {
            asked.push_back(Asked([this] { Game()->RestartLevel(); }));
            // Outlasts the three-second delay of a restart. A retry needs a single frame.
            Seconds(3.1f);
        } else {
            asked.push_back(Asked([this] { Game()->LevelFailed(); }));
            Game()->RetryLevel();
            Frames(1);
        }
        WaitForMenu();
    }
};

TEST_F(InterstitialRuleTest, EveryThirdFailureOrRestartOfTheRunAsksOnceALevelIsCompleted) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "stored level " << level);
        PlayerPrefs::DeleteAll();
        CacheManager::SaveLevel(level);
        // The wait time of zero makes the policy ready again for each attempt. The loop below then
        // moves the restart counter to a multiple of three, so that attempts three and six are the
        // ones to fall due.
        Patch("GameSettings", {{"AdsInterstitialWaitTime", 0.0f}});
        while (CacheManager::GetNumberOfRestarts() % 3 != 0) CacheManager::IncrementNumberOfRestarts();
        Launch();
        std::vector<bool> asked;
        // Failures and restarts are mixed, so the third and sixth attempts come due only if both
        // kinds add to the same counter.
        for (bool restart : {false, true, true, false, false, true}) Attempt(asked, restart);
        // A stored level of 0 means that no level has been completed, and then even the third and
        // sixth attempts ask for nothing.
        const bool due = level >= 1;
        EXPECT_EQ(asked, (std::vector<bool>{false, false, due, false, false, due}));
        engine.reset();
    }
}

TEST_F(InterstitialRuleTest, AnIntervalOfZeroNeverAsksAndRestartsStillReload) {
    CacheManager::SaveLevel(3);
    // An interval of zero switches the asking off. The stored level of 3 rules out the other
    // reason for silence, that no level has been completed.
    Patch("GameSettings", {{"AdsInterstitialWaitTime", 0.0f}, {"AdsInterstitialLevelInterval", 0}});
    Launch();
    std::vector<bool> asked;
    // Alternates failures and restarts. Attempt() waits for the menu each time, so reaching the
    // end shows that the scene still reloads.
    for (int i = 0; i < 4; ++i) Attempt(asked, i % 2 == 1);
    EXPECT_EQ(asked, std::vector<bool>(4, false));
}

TEST_F(GameFlowTest, ContinueWithoutAReadyVideoLeavesTheLevelFailed) {
    Launch();
    Game()->StartLevel();
    Game()->LevelFailed();
    // Continuing depends on a rewarded video. With none ready, the request changes nothing, and
    // the five frames below show that nothing follows later either.
    Game()->ContinueLevel();
    Frames(5);
    EXPECT_EQ(Game()->GameState(), GameState::LevelFailed);
}

TEST_F(GameFlowTest, CoinsAreCreditedOnlyWhenThereAreAny) {
    Launch();
    std::vector<GameCoinTransition> published;
    auto observer = CacheManager::CoinSubject().Subscribe([&](const GameCoinTransition& t) { published.push_back(t); });
    Game()->AddCoins(0, true);
    EXPECT_TRUE(published.empty());
    // Adding zero must not even create the key, which separates skipping the write from writing a
    // zero.
    EXPECT_EQ(PlayerPrefs::HasKey("COINS"), false);

    // The second argument decides whether the coins count as gained in the level. Both calls reach
    // the balance, 5 + 7 = 12, but the level's gain is 7.
    Game()->AddCoins(5, false);
    Game()->AddCoins(7, true);
    observer->Dispose();
    EXPECT_EQ(published, (std::vector<GameCoinTransition>{{0, 5}, {5, 12}}));
    EXPECT_EQ(CacheManager::Coins(), 12);
    EXPECT_EQ(CacheManager::TotalCoins(), 12);
    EXPECT_EQ(Game()->LevelGainedCoins(), 7);
}

TEST_F(GameFlowTest, ChoosingASkinSwitchesToItsWeaponAndAlwaysPublishes) {
    Launch();
    const auto& settings = ObjectExtensions::GameSettings(nullptr);
    const auto first = settings.WeaponDatas.at(0);
    const auto second = settings.WeaponDatas.at(1);
    std::vector<const WeaponData*> published;
    auto observer = Game()->WeaponDataSubject().Subscribe([&](const auto& w) { published.push_back(w.get()); });
    published.clear();  // the current value

    LogCapture log;
    // The skin is from a weapon that is not in use. The manager has to find its owner, select that
    // weapon and store the skin under the owner's ID.
    Game()->OnSkinSelected(*second->SkinDatas[1]);
    EXPECT_EQ(CacheManager::GetSelectedWeaponId(), second->ID);
    EXPECT_EQ(CacheManager::GetSelectedSkinIdForWeaponData(*second), second->SkinDatas[1]->ID);
    // The first weapon keeps its own choice, since every weapon has a skin selection of its own.
    EXPECT_EQ(CacheManager::GetSelectedSkinIdForWeaponData(*first), first->SkinDatas[0]->ID);
    EXPECT_EQ(Game()->WeaponData(), second);
    EXPECT_TRUE(log.Contains("Skin '" + second->SkinDatas[1]->ID + "' selected!"));

    Game()->OnSkinSelected(*second->SkinDatas[0]);
    Game()->OnSkinSelected(*first->SkinDatas[1]);
    observer->Dispose();
    // The second weapon appears twice: a change between its skins leaves the weapon pointer the
    // same, yet it is published, because listeners would otherwise miss the new skin.
    EXPECT_EQ(published, (std::vector<const WeaponData*>{second.get(), second.get(), first.get()}));
    EXPECT_EQ(settings.GetSelectedSkinDataForCurrentWeapon(), first->SkinDatas[1]);
}

TEST_F(GameFlowTest, UnknownPerkAndUpgradeTypesAreLoggedAndIgnored) {
    Launch();
    PerkData perk;
    // A value that matches no enumerator, as a faulty settings object could carry. The purchase is
    // logged and the game stays in the menu.
    perk.PerkType = static_cast<PerkType>(42);
    UpgradeData upgrade;
    upgrade.UpgradeType = static_cast<UpgradeType>(42);
    LogCapture log;
    Game()->OnPerkPurchased(perk);
    Game()->OnUpgradePurchased(upgrade);
    EXPECT_TRUE(log.Contains("Unexpected PerkType!"));
    EXPECT_TRUE(log.Contains("Unexpected UpgradeType!"));
    EXPECT_EQ(Game()->GameState(), GameState::Menu);
}

TEST_F(GameFlowTest, DrawItMarksTheSceneSeenAndLeavesForIt) {
    Launch();
    Game()->DrawIt();
    // Set as soon as DrawIt() returns, while the game scene is still active; the scene change
    // follows in the next frame.
    EXPECT_TRUE(DrawItBridgeCacheManager::GetDrawSceneAlreadySeen());
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "DrawItScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
}

TEST_F(GameFlowTest, DevelopmentBuildsValidateTheWeaponsAtWakeUp) {
    for (bool development : {true, false}) {
        SCOPED_TRACE(development ? "development" : "release");
        // Gives the second weapon the ID of the first, so that the validation finds a duplicate.
        // Both runs have the fault, and only the development build reports it.
        Patch("weapons/Weapon_WheelOfFire", {{"ID", "blowtorch"}});
        // Must be set before Launch(), since the weapons are checked when the game wakes up. It is
        // a static switch, so the end of the loop turns it off for later tests.
        Application::SetDevelopmentBuild(development);
        LogCapture log;
        Launch();
        EXPECT_EQ(log.Contains("Weapon Validation Error. The following weapon duplicate Ids exist:\nblowtorch"),
                  development);
        EXPECT_EQ(Game()->GameState(), GameState::Menu);
        engine.reset();
        Application::SetDevelopmentBuild(false);
    }
}

// One settings file with one faulty field. name and fields say what to replace before the launch.
struct BrokenFileCase {
    const char* label;
    const char* name;
    json fields;
    const char* expected;  // the start of the log line: file and field
};

// A faulty field must not stop the launch: the log names the file and the field, and the game
// still reaches the menu.
TEST_F(GameFlowTest, BrokenSettingsAreLoggedWithFileAndFieldAndTheMenuStillShows) {
    const BrokenFileCase cases[] = {
        {"wrong type", "GameSettings", {{"VictoryPercentage", "most"}},
         "settings/GameSettings.json: field 'VictoryPercentage'"},
        {"skin with a missing texture", "skins/Skin_Blowtorch_Regular", {{"ArmSprite", "sprites/arms/gone"}},
         "settings/skins/Skin_Blowtorch_Regular.json: field 'ArmSprite' names a missing texture"},
        {"level with a missing picture", "levels/Test_100", {{"Texture", "test/gone"}},
         "settings/levels/Test_100.json: field 'Texture' names a missing texture"},
        {"weapon naming a missing skin", "weapons/Weapon_WheelOfFire", {{"SkinDatas", {"skins/Gone"}}},
         "settings/weapons/Weapon_WheelOfFire.json: field 'SkinDatas' names 'skins/Gone'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes the faulty file of the case before, so that one fault is present at a time.
        SettingsAssets::Clear();
        SettingsAssets::Provide("levels/Test_100", {{"Texture", "test/square_10"}});
        // A second level: one that cannot be played is skipped, and the game goes on with the next.
        SettingsAssets::Provide("levels/Test_101", {{"Texture", "test/square_10"}});
        SettingsAssets::Provide("LevelSettings", {{"Levels", {"levels/Test_100", "levels/Test_101"}}});
        // The test supplies this level itself, so its faulty version is supplied in the same way
        // and replaces the good one. The other names are patched field by field.
        if (std::string(c.name) == "levels/Test_100")
            SettingsAssets::Provide(c.name, c.fields);
        else
            Patch(c.name, c.fields);
        LogCapture log;
        Launch();
        // Prints the captured messages on failure, since a slightly different wording is the
        // likely cause.
        EXPECT_TRUE(log.ContainsSubstring(c.expected)) << testing::PrintToString(log.messages());
        EXPECT_TRUE(log.Contains("GameManager - New Game State: Menu"));
        engine.reset();
    }
}

// Reads the report and keeps the lines of one kind in file order. A line without a kind counts as
// an empty one and is left out, while a malformed line throws.
std::vector<json> ReportLines(const std::filesystem::path& file, const std::string& kind) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        json each = json::parse(line);
        if (each.value("kind", "") == kind) lines.push_back(each);
    }
    return lines;
}

TEST_F(GameFlowTest, TheReportFollowsStatesCoinsProgressAndLevel) {
    const auto file = prefs.dir() / "report.jsonl";
    // Opened before Launch(), so the report also holds the first state and the progress at
    // loading.
    ASSERT_TRUE(Report::Open(file));
    Launch();
    Game()->StartLevel();
    Detach(2);
    Game()->AddCoins(4, true);
    // Adds nothing and must leave no line, which is why one coin line is expected below.
    Game()->AddCoins(0, true);
    Detach(97);
    // No frame runs after this call, so the reload does not happen and cannot add another Menu or
    // a new progress count.
    Game()->NextLevel();
    Report::Close();

    std::vector<std::string> states;
    for (const auto& line : ReportLines(file, "state")) states.push_back(line["value"]);
    EXPECT_EQ(states, (std::vector<std::string>{"Menu", "Game", "LevelCompleted"}));
    const auto coins = ReportLines(file, "coins");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]["previous"], 0);
    EXPECT_EQ(coins[0]["current"], 4);
    const auto progress = ReportLines(file, "progress");
    // 2 + 97 detached pixels give 99 lines, and the zero at loading makes 100. The detached count
    // therefore equals the line's index, from 0 to 99.
    ASSERT_EQ(progress.size(), 100u);  // the value at loading, then one per pixel
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i]["detached"], i);
        EXPECT_EQ(progress[i]["total"], 100);
    }
    const auto levels = ReportLines(file, "level");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["value"], 1);
}

}  // namespace
