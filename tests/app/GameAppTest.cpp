/*
 * Runs the whole game in-process, headless and for a set number of frames, then judges it by what
 * it leaves behind: the exit code, the JSON lines of the report and the launch count in the
 * preference store. RunGame builds the command line for most tests, and StoredLaunches is called
 * once a run is over. Each test works in a data folder of its own, which FreshDir empties first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Debug.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side apart, and the name keeps tests within
// one process apart. Leftovers from an aborted test are wiped first.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("meltpaint-app-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

int RunGame(const fs::path& dataDir, std::vector<std::string> extra = {}, const char* frames = "3") {
    std::vector<std::string> args = {"meltpaint", "--headless", "--frames", frames, "--fixed-dt", "0.02",
                                     "--data-dir", dataDir.string()};
    // The default folder is added only when the caller names none, so a test can point the game at
    // another one.
    if (std::find(extra.begin(), extra.end(), "--assets") == extra.end())
        args.insert(args.end(), {"--assets", MELTPAINT_SOURCE_DIR "/assets"});
    args.insert(args.end(), extra.begin(), extra.end());
    // argv holds pointers into the strings of args, so args must not grow or change from here on.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    CommandLine options;
    // A code from Parse means the command line already settled the outcome, and the game is not
    // run.
    if (auto code = options.Parse(static_cast<int>(argv.size()), argv.data())) return *code;
    return GameApp(options).Run(argv[0]);
}

// Opens the store itself, so it must come after the run has ended. A store without the key reads
// as 0.
int StoredLaunches(const fs::path& dataDir) {
    PlayerPrefs::Open(dataDir);
    const int launches = PlayerPrefs::GetInt("APP_LAUNCHES", 0);
    PlayerPrefs::Close();
    return launches;
}

TEST(GameAppTest, EachRunCountsOneLaunch) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("launches");
    ASSERT_EQ(RunGame(dir), 0);
    EXPECT_EQ(StoredLaunches(dir), 1);
    ASSERT_EQ(RunGame(dir), 0);
    EXPECT_EQ(StoredLaunches(dir), 2);
    fs::remove_all(dir);
}

TEST(GameAppTest, ACorruptStoreIsKeptAsideAndTheGameStillStarts) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("corrupt");
    std::ofstream(dir / "prefs.sqlite3") << "garbage garbage garbage garbage garbage garbage garbage";
    const fs::path report = dir / "report.jsonl";
    ASSERT_EQ(RunGame(dir, {"--report", report.string()}), 0);
    EXPECT_EQ(StoredLaunches(dir), 1);
    bool keptAside = false;
    for (auto& entry : fs::directory_iterator(dir))
        keptAside |= entry.path().filename().string().rfind("prefs.sqlite3.bad-", 0) == 0;
    EXPECT_TRUE(keptAside);
    std::ifstream in(report);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"kind\":\"scene\""), std::string::npos);
    EXPECT_NE(text.find("unreadable; kept as prefs.sqlite3.bad-"), std::string::npos);
    fs::remove_all(dir);
}

TEST(GameAppTest, TheProfileSummarisesEveryFrameOfTheRun) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("profile");
    const fs::path report = dir / "report.jsonl";
    ASSERT_EQ(RunGame(dir, {"--report", report.string()}), 0);
    std::ifstream in(report);
    nlohmann::json profile;
    for (std::string line; std::getline(in, line);)
        if (auto entry = nlohmann::json::parse(line); entry["kind"] == "profile") profile = entry;
    ASSERT_FALSE(profile.is_null());
    EXPECT_EQ(profile["frames"], 3);
    for (const char* phase : {"update", "render", "fixed"})
        for (const char* figure : {"mean", "p99", "max"}) EXPECT_TRUE(profile["phases"][phase][figure].is_number()) << phase;
    EXPECT_TRUE(profile["draw_calls"]["max"].is_number());
    EXPECT_EQ(profile["worst_frames"].size(), 3u);
    fs::remove_all(dir);
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(GameAppTest, ASecondGameOnTheSameDataFolderSaysSoAndStops) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("second");
    const fs::path report = dir / "report.jsonl";
    {
        // Plays the part of the first game: the lock is held until the block ends, so the run
        // inside is refused and the one after it can start.
        DataFolderLock running(dir);
        EXPECT_EQ(RunGame(dir, {"--report", report.string()}), GameApp::kExitAlreadyRunning);
    }
    EXPECT_NE(ReadAll(report).find("already running with this data folder"), std::string::npos);
    // The refused run stopped before it counted a launch, so the next one is the first.
    EXPECT_EQ(StoredLaunches(dir), 0);
    ASSERT_EQ(RunGame(dir), 0);
    EXPECT_EQ(StoredLaunches(dir), 1);
    fs::remove_all(dir);
}

// Without content to play the game says what is wrong on a screen and in the log; it never crashes.
TEST(GameAppTest, AMissingAssetsFolderShowsWhatIsWrongInsteadOfCrashing) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("noassets");
    const fs::path report = dir / "report.jsonl";
    ASSERT_EQ(RunGame(dir, {"--report", report.string(), "--assets", (dir / "missing").string(), "--autoplay"}, "30"), 0);
    const std::string text = ReadAll(report);
    EXPECT_NE(text.find("does not exist; settings come from the shipped copies"), std::string::npos);
    EXPECT_NE(text.find("the game cannot start: settings/LevelSettings.json lists no level that can be played"),
              std::string::npos);
    fs::remove_all(dir);
}

// 20 frames a second for 7.5 s: the watch steps the drawing down once, past its 5 s.
TEST(GameAppTest, AGameStuckBelow25FramesASecondStepsDownToTheLowTierOnce) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("slow");
    const fs::path report = dir / "report.jsonl";
    // Built by hand because RunGame sets --fixed-dt 0.02, which is 50 frames a second; 0.05 gives
    // 20.
    std::vector<std::string> args = {"meltpaint", "--headless", "--frames", "150", "--fixed-dt", "0.05", "--data-dir",
                                      dir.string(), "--assets", MELTPAINT_SOURCE_DIR "/assets", "--report", report.string()};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    CommandLine options;
    ASSERT_FALSE(options.Parse(static_cast<int>(argv.size()), argv.data()));
    ASSERT_EQ(GameApp(options).Run(argv[0]), 0);
    int poor = 0;
    std::vector<std::string> tiers;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["kind"] == "quality") tiers.push_back(entry["tier"]);
        // value() gives an empty string for lines that carry no message; [] on a const object
        // needs the key to be there.
        if (entry.value("message", "") == "PerformanceManager - Poor performance detected. Switching to low quality tier") {
            ++poor;
            EXPECT_GT(entry["time"].get<double>(), 5.0);
        }
    }
    EXPECT_EQ(poor, 1);
    // Exactly one entry: a second change of tier, or a step back up, would lengthen the list.
    EXPECT_EQ(tiers, std::vector<std::string>{"Low"});
    fs::remove_all(dir);
}

TEST(GameAppTest, SwitchesWithoutAMeaningAreRefused) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("switches");
    const std::vector<std::vector<std::string>> refused = {
        {"--fixed-dt", "nan"}, {"--fixed-dt", "inf"}, {"--fixed-dt", "-1"}, {"--scene", "NoSuchScene"}};
    // The code may come from Parse or from the run itself; either way it must not be 0.
    for (const auto& extra : refused) EXPECT_NE(RunGame(dir, extra), 0) << extra[0] << " " << extra[1];
    fs::remove_all(dir);
}

// SIGTERM ends a headless run the way closing the window does: the quit hooks run, the store is
// flushed, the report is finished.
TEST(GameAppTest, SigtermEndsAHeadlessRunThroughTheQuitPath) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("sigterm");
    const fs::path report = dir / "report.jsonl";
    // RunGame blocks this thread, so the signal comes from another one. The wait lets the run get
    // under way first: SIGTERM ends the process by default, and that would take the whole test
    // program with it.
    std::thread signaller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(::getpid(), SIGTERM);
    });
    // So many frames that only the signal can end the run in reasonable time.
    const int code = RunGame(dir, {"--report", report.string()}, "100000000");
    // Joined before any check, as destroying a joinable std::thread ends the program.
    signaller.join();
    EXPECT_EQ(code, 0);
    // The profile line and the stored launch show that the run finished its report and saved its
    // data before returning.
    EXPECT_NE(ReadAll(report).find("\"kind\":\"profile\""), std::string::npos);
    EXPECT_EQ(StoredLaunches(dir), 1);
    fs::remove_all(dir);
}

}  // namespace
