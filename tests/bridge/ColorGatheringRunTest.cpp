/*
 * Runs the whole game headless in this process with the bot playing, then compares three accounts
 * of the gathered colours: the drops caught, the increments reported and the quantities stored in
 * the preferences. The report is read line by line as JSON, and the preferences are reopened from
 * the run's own data directory. For each colour the last reported quantity must equal the stored
 * one, and the increments may not exceed the catches.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "bridge/DrawItBridgeCacheManager.h"
#include "bridge/DrawItBridgeColorUtils.h"
#include "bridge/DrawItBridgeSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/settings/SettingsAssets.h"

namespace {

namespace fs = std::filesystem;
using T = NormalizedColorType;

// The game binary's own run, the bot playing the first level for 50 seconds.
TEST(ColorGatheringRunTest, TheBotsRunGathersRedFromTheAppleAndStoresOnlyWhatLanded) {
    Debug::SetConsoleEnabled(false);
    // The process id keeps parallel runs apart; the directory is emptied first because ids are
    // reused and old preferences would add to the stored quantities.
    const fs::path dir = fs::temp_directory_path() / ("meltpaint-colour-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // 3000 frames of 0.0166667 seconds make the 50 seconds, independent of how fast the machine
    // is.
    std::vector<std::string> args = {"meltpaint", "--headless", "--scene", "GameScene", "--autoplay",
                                     "--fixed-dt", "0.0166667", "--frames", "3000", "--data-dir", dir.string(),
                                     "--report", (dir / "report.jsonl").string(),
                                     "--assets", MELTPAINT_SOURCE_DIR "/assets"};
    // These pointers refer to the strings' own buffers, so args must stay alive and unchanged
    // until the run is over.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    CommandLine options;
    ASSERT_FALSE(options.Parse(static_cast<int>(argv.size()), argv.data()));
    ASSERT_EQ(GameApp(options).Run(argv[0]), 0);

    // The settings are loaded afresh after the run, so the catches are classified with the shipped
    // colours and not with anything the run left cached.
    SettingsAssets::Clear();
    Application::SetAssetsPath(MELTPAINT_SOURCE_DIR "/assets");
    const auto settings = SettingsAssets::Load<DrawItBridgeSettings>("DrawItBridgeSettings");
    ASSERT_TRUE(settings);
    const auto colors = settings->AvailableNormalizedColors();
    std::map<std::string, int> caught, increments, lastReported;
    std::ifstream in(dir / "report.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        if (json["kind"] == "catch") {
            // The report gives the caught pixel's colour, not its class, so the class is worked
            // out here with the game's own classifier.
            Color pixel;
            ASSERT_TRUE(Color::TryParseHex(json["color"].get<std::string>(), pixel));
            ++caught[NormalizedColorTypeName(DrawItBridgeColorUtils::GetNormalizedColorType(pixel, colors))];
        } else if (json["kind"] == "color") {
            const std::string type = json["type"];
            ++increments[type];
            // Each line overwrites the one before, which leaves the final quantity of the type.
            lastReported[type] = json["quantity"];
        }
    }

    // Opened only after the run, on the directory passed as --data-dir, and closed again before
    // that directory is deleted.
    PlayerPrefs::Open(dir);
    EXPECT_GT(DrawItBridgeCacheManager::GetColorQuantity(T::RED), 0) << "the first level is a red apple";
    for (T type : kAllNormalizedColorTypes) {
        const std::string name = NormalizedColorTypeName(type);
        const int stored = DrawItBridgeCacheManager::GetColorQuantity(type);
        EXPECT_GE(stored, 0) << name;
        EXPECT_LE(stored, settings->MaxColorStorage()) << name;
        // A colour that was never reported must have nothing stored.
        EXPECT_EQ(lastReported.contains(name) ? lastReported[name] : 0, stored) << name;
        // Each unit is one visual drop that landed, and each of those one caught drop.
        EXPECT_LE(increments[name], caught[name]) << name;
    }
    PlayerPrefs::Close();
    SettingsAssets::Clear();
    fs::remove_all(dir);
}

}  // namespace
