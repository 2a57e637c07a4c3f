/*
 * Seeds a fresh data directory with colour, runs the whole application in this process with the
 * bot at the controls, and then judges the run by its report file alone. The report is read in
 * order, and the arrival of GameScene splits it: quantities and sounds after that point belong to
 * the melting game and are left out.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "bridge/NormalizedColorType.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// The game binary's whole run with the bot in DrawIt, every colour stored at 30 beforehand: it
// finishes the picture, is heard doing so, and goes back.
TEST(DrawItAutoplayRunTest, TheBotFinishesTheFirstPictureSpendingOneUnitPerTile) {
    Debug::SetConsoleEnabled(false);
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("meltpaint-drawit-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    PlayerPrefs::Open(dir);
    for (NormalizedColorType type : kAllNormalizedColorTypes)
        PlayerPrefs::SetInt(std::string("COLOR_QUANTITY_") + NormalizedColorTypeName(type), 30);
    // The preferences are closed so that the game can open the same directory itself and find the
    // stored quantities.
    PlayerPrefs::Close();

    // 3000 frames of 0.0166667 seconds make about 50 seconds of game time, independent of how fast
    // the machine is.
    std::vector<std::string> args = {"meltpaint", "--headless", "--scene", "DrawItScene", "--autoplay", "--fixed-dt",
                                     "0.0166667", "--frames", "3000", "--data-dir", dir.string(), "--report",
                                     (dir / "report.jsonl").string(), "--assets", MELTPAINT_SOURCE_DIR "/assets"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must stay alive and unchanged until
    // the run is over.
    for (auto& arg : args) argv.push_back(arg.data());
    CommandLine options;
    ASSERT_FALSE(options.Parse(static_cast<int>(argv.size()), argv.data()));
    ASSERT_EQ(GameApp(options).Run(argv[0]), 0);

    std::vector<std::string> states;
    std::map<std::string, int> paid;
    int stacked = 0;
    std::map<std::string, int> stored;  // while in DrawIt: the bot goes back to melting, which gathers more
    bool back = false;
    std::set<std::string> heard;  // in DrawIt
    std::ifstream in(dir / "report.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        const std::string kind = json.value("kind", "");
        if (kind == "scene" && json["name"] == "GameScene") back = true;
        // Later lines overwrite earlier ones, which leaves each colour's last quantity before the
        // bot went back.
        if (kind == "color" && !back) stored[json["type"]] = json["quantity"];
        if (kind == "drawit_state") states.push_back(json["value"]);
        if (kind == "tile") ++paid[json["color"]];
        if (kind == "sound" && !back) heard.insert(json["name"].get<std::string>());
        if (kind == "stack") stacked = std::max(stacked, json["count"].get<int>());
    }
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), "LevelCompleted");
    // The first picture: 20 black, 25 red and 1 white tile.
    EXPECT_EQ(paid, (std::map<std::string, int>{{"BLACK", 20}, {"RED", 25}, {"WHITE", 1}}));
    // The highest stack seen must be above 0, so the bot really carried voxels to the tiles.
    EXPECT_GT(stacked, 0);
    EXPECT_TRUE(back) << "the bot stayed on the finished picture";
    for (const char* sound : {"music_drawit", "voxel_take", "voxel_pay", "picture_done"})
        EXPECT_TRUE(heard.contains(sound)) << sound;
    for (NormalizedColorType type : kAllNormalizedColorTypes) {
        const std::string name = NormalizedColorTypeName(type);
        // A colour without a report line still has its 30, and paid[name] gives 0 for a colour no
        // tile took. RED ends at 30 - 25 = 5, BLACK at 10 and WHITE at 29.
        EXPECT_EQ(stored.contains(name) ? stored[name] : 30, 30 - paid[name]) << name;
    }
    fs::remove_all(dir);
    Debug::SetConsoleEnabled(true);
}

}  // namespace
