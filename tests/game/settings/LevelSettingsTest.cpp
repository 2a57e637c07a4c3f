/*
 * Checks which level a stored level number leads to. Within the list the number is the index; past
 * its end, a draw seeded by the number picks a level from the replayable part, so the same number
 * gives the same level again. The tests save a number through CacheManager and ask LevelSettings,
 * and also draw from the shared Random generator to see what state the pick leaves behind. The
 * last tests go through the hub for the debug level and for bad input.
 */
#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "game/flow/CacheManager.h"
#include "tests/game/settings/SettingsTestSupport.h"

namespace {

using nlohmann::json;

class LevelSettingsTest : public SettingsTest {
protected:
    // All the levels name the same shipped texture, since only their position in the list matters
    // here. They are provided before the list is loaded, which resolves the names.
    std::shared_ptr<const LevelSettings> Levels(int count, int minimumReplayable) {
        json names = json::array();
        for (int i = 0; i < count; ++i) {
            const std::string name = "levels/L" + std::to_string(i);
            SettingsAssets::Provide(name, {{"Texture", "levels/level_01"}});
            names.push_back(name);
        }
        return Record<LevelSettings>("LevelSettings", {{"Levels", names}, {"MinimumReplayableLevel", minimumReplayable}});
    }
    int ChoiceFor(const LevelSettings& levels, int storedLevel) {
        CacheManager::SaveLevel(storedLevel);
        return levels.GetCurrentLevel();
    }
};

TEST_F(LevelSettingsTest, TheListPlaysOnceInOrder) {
    auto levels = Levels(12, 5);
    for (int n = 0; n < 12; ++n) EXPECT_EQ(ChoiceFor(*levels, n), n);
}

struct ReplayCase {
    int minimumReplayable;
    int lowest;  // the draw's lower bound
};

TEST_F(LevelSettingsTest, PastTheListEachLevelNumberReplaysOneFixedLevel) {
    // With 12 levels the indices end at 11. A minimum of 11 leaves one possible level, while 12 or
    // 20 would leave none, so the lower bound drops to 0 and the whole list is drawn from.
    const ReplayCase cases[] = {{5, 5}, {11, 11}, {12, 0}, {20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "MinimumReplayableLevel " << c.minimumReplayable);
        SettingsAssets::Clear();
        auto levels = Levels(12, c.minimumReplayable);
        std::set<int> seen;
        // These 188 numbers are plenty for at most 12 candidates, so the checks on both ends of
        // the range after the loop can expect to see them.
        for (int n = 12; n < 200; ++n) {
            const int first = ChoiceFor(*levels, n);
            Random::InitState(12345);  // whatever else draws in between must not matter
            Random::Range(0, 100);
            EXPECT_EQ(ChoiceFor(*levels, n), first) << "level number " << n;
            EXPECT_GE(first, c.lowest);
            EXPECT_LT(first, 12);
            seen.insert(first);
        }
        EXPECT_EQ(*seen.begin(), c.lowest) << "the draw reaches its lower bound";
        EXPECT_EQ(*seen.rbegin(), 11) << "and the last level";
    }
}

TEST_F(LevelSettingsTest, TheDrawDoesNotLeaveTheSharedGeneratorSeededByTheLevel) {
    // Number 40 lies past the 12 levels, so each call takes the seeded draw. If the generator were
    // left in that state, both values that follow would be equal.
    auto levels = Levels(12, 5);
    ChoiceFor(*levels, 40);
    const int afterFirst = Random::Range(0, 1'000'000);
    ChoiceFor(*levels, 40);
    const int afterSecond = Random::Range(0, 1'000'000);
    // Reseeded from the clock: what follows a replay is not the same every time.
    EXPECT_NE(afterFirst, afterSecond);
}

// A seeded run (`--seed`) must repeat, so the reseed after the draw comes from the run's seed.
TEST_F(LevelSettingsTest, InASeededRunWhatFollowsTheDrawRepeatsButIsNotTheLevelsOwnSequence) {
    auto levels = Levels(12, 5);
    auto drawAfterReplay = [&](std::optional<uint32_t> runSeed) {
        Random::SetRunSeed(runSeed);
        ChoiceFor(*levels, 40);
        return Random::Range(0, 1'000'000);
    };
    const int seeded = drawAfterReplay(7);
    EXPECT_EQ(drawAfterReplay(7), seeded);
    EXPECT_NE(drawAfterReplay(8), seeded);
    // Clearing the run seed also matters for later tests, as it is held by Random and not by the
    // fixture.
    Random::SetRunSeed(std::nullopt);
    Random::InitState(40);  // the level's own seed, as the draw uses it
    // Repeats the draw for a minimum of 5 and 12 levels, so the next value is what would follow if
    // the generator kept the level's seed.
    Random::Range(5, 12);
    EXPECT_NE(Random::Range(0, 1'000'000), seeded);
}

TEST_F(LevelSettingsTest, TheDebugLevelPlaysOnlyInADevelopmentBuild) {
    auto levels = Levels(3, 5);
    auto debugLevel = Record<LevelData>("levels/Debug", {{"Texture", "levels/level_02"}});
    auto debug = Record<DebugSettings>("DebugSettings", {{"UseDebugLevel", true}, {"DebugLevelData", "levels/Debug"}});
    Hub(std::make_shared<GameSettings>(), levels, debug);
    CacheManager::SaveLevel(2);

    // The debug level is switched on in the settings already, but the fixture starts as a
    // non-development build, so stored number 2 still picks the third level.
    EXPECT_EQ(levels->GetCurrentLevelData(), levels->Levels[2]);
    Application::SetDevelopmentBuild(true);
    EXPECT_EQ(levels->GetCurrentLevelData(), debugLevel);
}

TEST_F(LevelSettingsTest, ABadStoredLevelNumberOrAnEmptyListDoesNotFault) {
    auto levels = Levels(3, 5);
    Hub(std::make_shared<GameSettings>(), levels);
    EXPECT_EQ(ChoiceFor(*levels, -4), 0);

    // The stored number is still -4 here. With no level to clamp to or draw from, the answer is
    // nullptr plus a log line.
    auto empty = Record<LevelSettings>("Empty", {{"Levels", json::array()}});
    LogCapture log;
    EXPECT_EQ(empty->GetCurrentLevelData(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("lists no levels"));
}

}  // namespace
