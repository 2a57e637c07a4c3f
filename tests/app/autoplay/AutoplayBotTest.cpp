/*
 * Runs the real game headless for 20 frames and reads back the report it writes, to see which
 * states it went through. One helper does the whole run in a temporary directory and returns the
 * state names in log order. The test calls it without and with the autoplay flag and compares the
 * two lists.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Debug.h"

namespace {

namespace fs = std::filesystem;

// The states the game logged, as the run report holds them.
std::vector<std::string> LoggedStates(const std::vector<std::string>& extra) {
    const fs::path dir = fs::temp_directory_path() / ("meltpaint-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path report = dir / "report.jsonl";
    std::vector<std::string> args = {"meltpaint", "--headless", "--scene", "GameScene", "--frames", "20",
                                     "--data-dir", dir.string(), "--report", report.string(),
                                     "--assets", MELTPAINT_SOURCE_DIR "/assets"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must be complete before this loop and must
    // outlive the run.
    for (auto& arg : args) argv.push_back(arg.data());
    CommandLine options;
    EXPECT_FALSE(options.Parse(static_cast<int>(argv.size()), argv.data()));
    EXPECT_EQ(GameApp(options).Run(argv[0]), 0);

    const std::string prefix = "GameManager - New Game State: ";
    std::vector<std::string> states;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::json::parse(line);
        const std::string message = json.value("message", "");
        // Only log entries that begin with the prefix count, and the rest of the message is the
        // state: a message ending in "New Game State: Menu" gives "Menu".
        if (json.value("kind", "") == "log" && message.rfind(prefix, 0) == 0) states.push_back(message.substr(prefix.size()));
    }
    fs::remove_all(dir);
    return states;
}

TEST(AutoplayBotTest, TheGameWaitsInTheMenuAndTheBotPressesStart) {
    Debug::SetConsoleEnabled(false);
    EXPECT_EQ(LoggedStates({}), std::vector<std::string>{"Menu"});
    EXPECT_EQ(LoggedStates({"--autoplay"}), (std::vector<std::string>{"Menu", "Game"}));
}

}  // namespace
