#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Debug.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("meltpaint-app-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

int RunGame(const fs::path& dataDir, std::vector<std::string> extra = {}, const char* frames = "3") {
    std::vector<std::string> args = {"meltpaint", "--headless", "--frames", frames, "--fixed-dt", "0.02",
                                     "--data-dir", dataDir.string(), "--assets", MELTPAINT_SOURCE_DIR "/assets"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    CommandLine options;
    if (auto code = options.Parse(static_cast<int>(argv.size()), argv.data())) return *code;
    return GameApp(options).Run(argv[0]);
}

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

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(GameAppTest, ASecondGameOnTheSameDataFolderSaysSoAndStops) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("second");
    const fs::path report = dir / "report.jsonl";
    {
        DataFolderLock running(dir);
        EXPECT_EQ(RunGame(dir, {"--report", report.string()}), GameApp::kExitAlreadyRunning);
    }
    EXPECT_NE(ReadAll(report).find("already running with this data folder"), std::string::npos);
    EXPECT_EQ(StoredLaunches(dir), 0);
    ASSERT_EQ(RunGame(dir), 0);
    EXPECT_EQ(StoredLaunches(dir), 1);
    fs::remove_all(dir);
}

TEST(GameAppTest, SwitchesWithoutAMeaningAreRefused) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("switches");
    const std::vector<std::vector<std::string>> refused = {
        {"--fixed-dt", "nan"}, {"--fixed-dt", "inf"}, {"--fixed-dt", "-1"}, {"--scene", "NoSuchScene"}};
    for (const auto& extra : refused) EXPECT_NE(RunGame(dir, extra), 0) << extra[0] << " " << extra[1];
    fs::remove_all(dir);
}

// SIGTERM ends a headless run the way closing the window does: the quit hooks run, the store is
// flushed, the report is finished.
TEST(GameAppTest, SigtermEndsAHeadlessRunThroughTheQuitPath) {
    Debug::SetConsoleEnabled(false);
    const fs::path dir = FreshDir("sigterm");
    const fs::path report = dir / "report.jsonl";
    std::thread signaller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(::getpid(), SIGTERM);
    });
    const int code = RunGame(dir, {"--report", report.string()}, "100000000");
    signaller.join();
    EXPECT_EQ(code, 0);
    EXPECT_NE(ReadAll(report).find("\"kind\":\"profile\""), std::string::npos);
    EXPECT_EQ(StoredLaunches(dir), 1);
    fs::remove_all(dir);
}

}  // namespace
