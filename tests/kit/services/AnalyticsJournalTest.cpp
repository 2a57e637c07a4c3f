#include <csignal>
#include <fstream>

#include <sys/wait.h>

#include "ServicesFixture.h"

namespace {

using TremoGameKit::Analytics::AnalyticsJournal;

// Counts the lines of a file that parse and those that do not.
struct Parsed {
    int good = 0;
    int bad = 0;
    bool badIsLast = true;
};

Parsed ParseLines(const std::filesystem::path& file) {
    Parsed parsed;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (parsed.bad > 0) parsed.badIsLast = false;
        if (nlohmann::json::accept(line)) ++parsed.good;
        else ++parsed.bad;
    }
    return parsed;
}

TEST_F(ServicesTest, TheJournalWritesOneObjectPerLineOffTheMainThreadAndFlushesOnDemand) {
    for (int i = 0; i < 1000; ++i) journal->Append("backend", "event_" + std::to_string(i), {{"i", i}});
    const auto lines = Journal();
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines[999]["name"], "event_999");
    EXPECT_EQ(lines[999]["params"]["i"], 999);
    EXPECT_EQ(lines[0]["service"], "backend");
    EXPECT_TRUE(lines[0]["time"].is_number());
}

// A game killed in the middle of a write: every line before the last still parses, and the
// next run cuts the torn one off before appending.
TEST(AnalyticsJournalKillTest, AKilledWriterLeavesWholeLinesAndTheNextRunCutsTheTornTail) {
    const auto dir = std::filesystem::temp_directory_path() / ("meltpaint-journal-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / AnalyticsJournal::kFileName;
    constexpr uintmax_t kKillAt = 4'000'000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writes until killed; a bound of its own in case the parent is gone.
        AnalyticsJournal writer(file);
        const std::string padding(300, 'x');
        for (long i = 0; i < 200'000; ++i) {
            writer.Append("gameanalytics", "event_" + std::to_string(i), {{"padding", padding}});
            if (i % 64 == 0) usleep(50);  // keeps the queue from outgrowing the disk
        }
        _exit(0);
    }
    std::error_code ec;
    while (std::filesystem::file_size(file, ec) < kKillAt || ec) usleep(1000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const Parsed killed = ParseLines(file);
    EXPECT_GT(killed.good, 1000);
    EXPECT_LE(killed.bad, 1);
    EXPECT_TRUE(killed.badIsLast);

    // A torn tail for certain, then a new run appends.
    std::ofstream(file, std::ios::app) << "{\"service\":\"backend\",\"na";
    {
        Debug::SetConsoleEnabled(false);
        LogCapture log;
        AnalyticsJournal next(file);
        next.Append("backend", "after_restart", nlohmann::json::object());
        next.Flush();
        EXPECT_TRUE(log.ContainsSubstring("torn last line"));
        Debug::SetConsoleEnabled(true);
    }
    const Parsed reopened = ParseLines(file);
    EXPECT_EQ(reopened.bad, 0);
    EXPECT_EQ(reopened.good, killed.good + 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
