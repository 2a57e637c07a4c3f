/*
 * Writes reports into a temporary directory and reads them back as one JSON object per line. The
 * fixture gives each test an empty path and closes the report before deleting it. The tests cover
 * the written fields, logging from two threads and a path that cannot be created.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Report.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // parse throws on a malformed line, so a damaged report fails the test instead of yielding
    // fewer entries.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class ReportTest : public EngineTest {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory.
        // The directory is only named here, so Open has to create the missing parents.
        dir = fs::temp_directory_path() / ("report-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        Report::Close();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(ReportTest, OneJsonObjectPerLineWithFrameTimeAndKind) {
    const fs::path file = dir / "nested" / "run.jsonl";
    ASSERT_TRUE(Report::Open(file));
    LoadScene([](Scene&) {});
    Frames(2);
    Report::Write("state", {{"value", "Menu"}, {"note", "a \"quoted\"\nline"}});
    Report::Close();
    Report::Write("ignored");  // closed: nothing is written

    const auto lines = ReadLines(file);
    // One line comes from the scene load and one from the explicit Write. Two frames of 0.02 s
    // give the second its frame 2 and time 0.04.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "scene");
    EXPECT_EQ(lines[0]["name"], "Scene0");
    EXPECT_EQ(lines[0]["index"], 0);
    EXPECT_EQ(lines[1]["kind"], "state");
    EXPECT_EQ(lines[1]["frame"], 2);
    EXPECT_NEAR(lines[1]["time"].get<double>(), 0.04, 1e-6);
    EXPECT_EQ(lines[1]["value"], "Menu");
    EXPECT_EQ(lines[1]["note"], "a \"quoted\"\nline");
}

// SDK stand-ins log from their own threads while the frames run: every line stays whole.
TEST_F(ReportTest, LogLinesFromAnotherThreadStayWholeLines) {
    const fs::path file = dir / "threads.jsonl";
    ASSERT_TRUE(Report::Open(file));
    const int listener = Debug::AddListener(
        [](LogLevel level, const std::string& message) { Report::Write("log", {{"level", LogLevelName(level)}, {"message", message}}); });
    LoadScene([](Scene&) {});
    std::thread worker([] {
        for (int i = 0; i < 300; ++i) Debug::LogWarning("from the ads thread " + std::to_string(i));
    });
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        Debug::Log("from the main thread");
    }
    // The worker has to finish before the listener goes and the report closes, or some of its 300
    // warnings would be lost.
    worker.join();
    Debug::RemoveListener(listener);
    Report::Close();

    int fromWorker = 0;
    for (const auto& line : ReadLines(file))  // a torn line would not parse
        if (line["kind"] == "log" && line["level"] == "warning") ++fromWorker;
    EXPECT_EQ(fromWorker, 300);
}

TEST_F(ReportTest, AFileThatCannotBeMadeIsRefusedWithoutThrowing) {
    fs::create_directories(dir);
    // A regular file stands where a parent directory is needed, so the path cannot be created.
    std::ofstream(dir / "plain-file") << "x";
    EXPECT_FALSE(Report::Open(dir / "plain-file" / "run.jsonl"));
    EXPECT_FALSE(Report::isOpen());
}

}  // namespace
