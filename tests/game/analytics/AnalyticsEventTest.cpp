/*
 * Runs analytics events through the real services and reads back the JSON lines a journal writes
 * into a temporary directory. The fixture installs the journal, loads a boot scene with the
 * service components and runs three frames before a test logs anything. LinesOf() then turns one
 * logging call into the lines it added, and a table compares those with a flat name for the back
 * end and a structured event for the game-analytics service. The last test builds its own engine,
 * because it has to send an event before the manager exists.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/DrawItAnalyticsEvent.h"
#include "game/analytics/GameAnalyticsManager.h"
#include "game/settings/SkinData.h"
#include "game/settings/WeaponData.h"
#include "kit/services/AnalyticsJournal.h"
#include "kit/services/AnalyticsKit.h"
#include "kit/services/AppTrackingTrasparencyKit.h"
#include "kit/services/FirebaseKit.h"
#include "kit/services/GameAnalytics.h"

namespace {

using nlohmann::json;
using namespace TremoGameKit;

// The services up as in a run: the back end started, the game-analytics service initialised by
// its manager; each event's two lines are read back from the journal.
class AnalyticsEventTest : public ::testing::Test {
protected:
    // The process id in the directory name keeps test processes that run at the same time apart.
    // remove_all() then clears what an earlier process with the same id may have left, so the
    // journal starts from nothing.
    AnalyticsEventTest()
        : dir(std::filesystem::temp_directory_path() / ("meltpaint-analytics-" + std::to_string(::getpid()))),
          engine(EngineConfig{.fixedFrameTime = 0.02f}) {
        Debug::SetConsoleEnabled(false);
        std::filesystem::remove_all(dir);
        // Both services are reached through static calls, so their state can outlast one engine.
        // Without the resets, a test could start with the services already initialised by the test
        // before it.
        Analytics::AnalyticsKit::Reset();
        Analytics::GameAnalytics::Reset();
        // Installed before the scene loads, so the journal is in place by the time the service
        // components start.
        journal = &Analytics::AnalyticsJournal::Install(engine, dir);
        const int index = engine.scenes().Register("Boot", [](Scene&) {
            GameObject::Create("FirebaseKit")->AddComponent<Firebase::FirebaseKit>();
            GameObject::Create("Consent")->AddComponent<AppTrackingTrasparency::AppTrackingTrasparencyKit>();
            GameObject::Create("GameAnalyticsManager")->AddComponent<GameAnalyticsManager>();
        });
        engine.scenes().LoadNow(index);
        for (int i = 0; i < 3; ++i) engine.RunFrame(0.02f);
    }
    ~AnalyticsEventTest() override {
        Debug::SetConsoleEnabled(true);
        std::filesystem::remove_all(dir);
    }

    // The lines one Log() call adds.
    std::vector<json> LinesOf(const std::function<void()>& log) {
        const size_t before = Read().size();
        log();
        auto lines = Read();
        return {lines.begin() + static_cast<long>(before), lines.end()};
    }
    std::vector<json> Read() {
        // The file is read through a separate stream, which cannot see lines still waiting in the
        // journal's buffer. json::parse() throws on a malformed line, so a half-written one fails
        // the test.
        journal->Flush();
        std::vector<json> lines;
        std::ifstream in(journal->file());
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    std::filesystem::path dir;
    Engine engine;
    Analytics::AnalyticsJournal* journal = nullptr;
};

TEST_F(AnalyticsEventTest, EachEventSendsItsFlatNameAndItsStructuredEventWordForWord) {
    // Two cases capture these by reference, so they must live until the loop below has run.
    WeaponData wheel;
    wheel.ID = "wheel_of_fire";
    SkinData gold;
    gold.ID = "blowtorch_gold";
    // One event and its two expected forms. Build(4) of LevelRestarted gives the flat
    // "level_restarted_4", with the argument folded into the name, and the structured
    // "level_restarted" with level 4 as a parameter.
    struct Case {
        std::function<void()> log;
        const char* backendName;
        const char* serviceName;
        json params;
    };
    // The JSON types matter in the comparison: a progression is the string "12", while a level is
    // the number 4. The cast PerkType 99 has no name of its own and must come out as "unknown" in
    // both forms.
    const Case cases[] = {
        {[] { AnalyticsEvent::LevelStarted::Build(12).Log(); }, "level_started_12", "progression",
         {{"status", "Start"}, {"progression", "12"}}},
        {[] { AnalyticsEvent::LevelFailed::Build(3).Log(); }, "level_failed_3", "progression",
         {{"status", "Fail"}, {"progression", "3"}}},
        {[] { AnalyticsEvent::LevelCompleted::Build(7).Log(); }, "level_completed_7", "progression",
         {{"status", "Complete"}, {"progression", "7"}}},
        {[] { AnalyticsEvent::LevelRestarted::Build(4).Log(); }, "level_restarted_4", "level_restarted", {{"level", 4}}},
        {[] { AnalyticsEvent::PerkPurchased::Build(PerkType::Fuel).Log(); }, "perk_purchased_fuel", "perk_purchased",
         {{"perk_type", "fuel"}}},
        {[] { AnalyticsEvent::PerkPurchased::Build(static_cast<PerkType>(99)).Log(); }, "perk_purchased_unknown",
         "perk_purchased", {{"perk_type", "unknown"}}},
        {[] { AnalyticsEvent::UpgradePurchased::Build(UpgradeType::CoinMultiplier).Log(); },
         "upgrade_purchased_coin_multiplier", "upgrade_purchased", {{"upgrade_type", "coin_multiplier"}}},
        {[&] { AnalyticsEvent::WeaponUnlocked::Build(wheel).Log(); }, "weapon_unlocked_wheel_of_fire", "weapon_unlocked",
         {{"weapon_id", "wheel_of_fire"}}},
        {[&] { AnalyticsEvent::SkinSelected::Build(gold).Log(); }, "skin_selected_blowtorch_gold", "skin_selected",
         {{"skin_id", "blowtorch_gold"}}},
        {[] { AnalyticsEvent::UpgradesPanelOpened::Build().Log(); }, "upgrade_panel_opened", "upgrade_panel_opened",
         json::object()},
        {[] { AnalyticsEvent::BannerAdViewed::Build("game_start").Log(); }, "banner_ad_viewed", "ad",
         {{"action", "Show"}, {"ad_type", "Banner"}, {"ad_network", "admob"}, {"placement", "game_start"}}},
        {[] { AnalyticsEvent::RewardReceived::Build("continue").Log(); }, "reward_received", "ad",
         {{"action", "RewardReceived"}, {"ad_type", "RewardedVideo"}, {"ad_network", "admob"}, {"placement", "continue"}}},
        {[] { DrawItAnalyticsEvent::LevelStarted::Build(0).Log(); }, "draw_it_level_started_0", "draw_it_level_started",
         {{"level", 0}}},
        {[] { DrawItAnalyticsEvent::LevelProgress75::Build(0).Log(); }, "draw_it_level_progress_75_0",
         "draw_it_level_progress_75", {{"level", 0}}},
        {[] { DrawItAnalyticsEvent::LevelCompleted::Build(0).Log(); }, "draw_it_level_completed_0",
         "draw_it_level_completed", {{"level", 0}}},
    };
    for (const Case& c : cases) {
        const auto lines = LinesOf(c.log);
        // Stops the test here when a line is missing or extra, since the checks below index
        // lines[0] and lines[1]. The back end's line is expected first.
        ASSERT_EQ(lines.size(), 2u) << c.backendName;
        EXPECT_EQ(lines[0]["service"], "backend");
        EXPECT_EQ(lines[0]["name"], c.backendName);
        EXPECT_EQ(lines[0]["params"], json::object()) << c.backendName;  // the catalogue sends no parameters
        EXPECT_EQ(lines[1]["service"], "gameanalytics");
        EXPECT_EQ(lines[1]["name"], c.serviceName) << c.backendName;
        EXPECT_EQ(lines[1]["params"], c.params) << c.backendName;
    }
}

TEST(GameAnalyticsTest, EventsBeforeTheStartUpAreHeldAndDeliveredByIt) {
    Debug::SetConsoleEnabled(false);
    const auto dir = std::filesystem::temp_directory_path() / ("meltpaint-ga-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // The inner block destroys the engine, the log capture and the reading stream before the
        // directory is removed.
        Engine engine(EngineConfig{.fixedFrameTime = 0.02f});
        auto& journal = Analytics::AnalyticsJournal::Install(engine, dir);
        // An initialisation left by an earlier test would let "early" through at once, and the
        // empty-file check below would fail.
        Analytics::GameAnalytics::Reset();
        LogCapture log;
        Analytics::GameAnalytics::NewDesignEvent("early");
        journal.Flush();
        // file_size() throws when the file does not exist, so the journal must have created its
        // file by now, with nothing in it.
        EXPECT_EQ(std::filesystem::file_size(journal.file()), 0u);
        const int index = engine.scenes().Register("Boot", [](Scene&) {
            GameObject::Create("GameAnalyticsManager")->AddComponent<GameAnalyticsManager>();
        });
        engine.scenes().LoadNow(index);
        engine.RunFrame(0.02f);
        EXPECT_TRUE(log.Contains("GameAnalyticsManager - GameAnalytics initialized"));
        journal.Flush();
        std::ifstream in(journal.file());
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        // The first line alone is compared: the held event has to come ahead of whatever else
        // start-up sends.
        EXPECT_EQ(json::parse(line)["name"], "early");
    }
    std::filesystem::remove_all(dir);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
