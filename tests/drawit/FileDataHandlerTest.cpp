/*
 * Saves boards of tiles as JSON through a handler and loads them again, then makes saves fail or
 * die midway and checks that the file still holds a whole board. Each test works in its own
 * temporary folder, wiped before and after. Raw reads and writes of the file bypass the handler,
 * and numbered boards show which save reached the disk. Two tests fork a child to do the saving;
 * the parent judges it by its exit status and the files left behind.
 */
#include "drawit/FileDataHandler.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "drawit/SerializableDictionary.h"
#include "engine/core/Debug.h"

namespace fs = std::filesystem;

namespace {

struct Tile {
    bool IsUnlocked = false;
};
void to_json(nlohmann::ordered_json& json, const Tile& tile) { json = {{"IsUnlocked", tile.IsUnlocked}}; }
// A tile without the member keeps its default, false, so {} reads as a valid tile. A value that is
// not a bool makes get_to throw.
void from_json(const nlohmann::ordered_json& json, Tile& tile) {
    if (json.contains("IsUnlocked")) json.at("IsUnlocked").get_to(tile.IsUnlocked);
}
using Board = SerializableDictionary<std::string, Tile>;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller loads it. The parent folder must already exist.
void WriteAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A board of 60 x 20 tiles whose fill pattern spells out `generation` in binary, over and over.
Board Generation(int generation) {
    // Tile i takes bit i % 24, so the 1,200 tiles repeat the number 50 times. Generation 5, binary
    // 101, unlocks i = 0, 2, 24 and so on, keyed 0_0, 0_2, 1_4. Numbers below 2^24 each give a
    // different board, which the kill test needs to tell saves apart.
    Board board;
    for (int x = 0, i = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y, ++i) board.Add(std::to_string(x) + "_" + std::to_string(y), {((generation >> (i % 24)) & 1) != 0});
    return board;
}

bool Same(const Board& a, const Board& b) {
    // Equal counts let the loop step both iterators while testing only one end. Entries are
    // compared in iteration order, so the same tiles in another order count as different.
    if (a.Count() != b.Count()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
        if (ia->first != ib->first || ia->second.IsUnlocked != ib->second.IsUnlocked) return false;
    return true;
}

class FileDataHandlerTest : public ::testing::Test {
protected:
    // Process id and test name keep tests that run at the same time out of each other's folders.
    // This must be declared before handler, whose path is built from it.
    fs::path dir = fs::temp_directory_path() / ("meltpaint_board_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    FileDataHandler handler{dir / "Game", "floor_skeleton.json"};

    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(dir / "Game")) names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(FileDataHandlerTest, WritesTheTwoTileBoardCompactlyAndReadsItBack) {
    Board board;
    board.Add("0_0", {false});
    board.Add("0_1", {true});
    ASSERT_TRUE(handler.Save(board));
    EXPECT_EQ(ReadAll(handler._fullPath()), R"({"_keys":["0_0","0_1"],"_values":[{"IsUnlocked":false},{"IsUnlocked":true}]})");
    const auto loaded = handler.Load<Board>();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Same(*loaded, board));
    EXPECT_EQ(Files(), std::vector<fs::path>{"floor_skeleton.json"});  // no temporary left behind
}

TEST_F(FileDataHandlerTest, AMissingFileIsNoneWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(handler.Load<Board>());
    EXPECT_TRUE(log.lines().empty());
}

struct ReadCase {
    const char* name;
    const char* text;
    int entries;         // -1: the load fails
    bool countMismatch;  // the dictionary's own error line
};

TEST_F(FileDataHandlerTest, ReadsWhatItCanAndSetsDamagedFilesAside) {
    const ReadCase cases[] = {
        {"whitespace, members swapped", " {\n\t\"_values\" : [ {\"IsUnlocked\" : true} ] ,\r\n \"_keys\" : [ \"3_4\" ] }\n", 1, false},
        {"empty object", "{}", 0, false},
        {"more values than keys", R"({"_keys":["0_0"],"_values":[{"IsUnlocked":true},{"IsUnlocked":true}]})", 1, true},
        {"one key, no values", R"({"_keys":["12_5"],"_values":[]})", -1, true},
        {"a key twice", R"({"_keys":["0_0","0_0"],"_values":[{"IsUnlocked":true},{"IsUnlocked":false}]})", -1, false},
        {"torn write", R"({"_keys":["0_0","0_1"],"_val)", -1, false},
        {"empty file", "", -1, false},
        {"wrong type", R"({"_keys":[1,2],"_values":[{},{}]})", -1, false},
        {"not an object", "[1,2]", -1, false},
    };
    const std::string loadError = "Error occurred when tryng to loada data from file: " + handler._fullPath().string() + "\n";
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir / "Game");
        WriteAll(handler._fullPath(), c.text);
        LogCapture log;
        const auto loaded = handler.Load<Board>();
        EXPECT_EQ(log.ContainsSubstring("Tried to deserialize a SerializableDictionary with"), c.countMismatch);
        EXPECT_EQ(log.ContainsSubstring(loadError), c.entries < 0);
        // A surplus value is dropped with a logged mismatch and the load still succeeds, while a
        // key without a value fails it. A successful load must leave the file's bytes alone,
        // unusual spacing included.
        if (c.entries >= 0) {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(static_cast<int>(loaded->Count()), c.entries);
            EXPECT_EQ(ReadAll(handler._fullPath()), c.text);
            continue;
        }
        EXPECT_FALSE(loaded);
        // The damaged board is kept whole beside, under a name the next save does not touch.
        const auto files = Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].string().rfind("floor_skeleton.json.bad-", 0), 0u) << files[0];
        EXPECT_EQ(ReadAll(dir / "Game" / files[0]), c.text);
        EXPECT_TRUE(log.ContainsSubstring("floor_skeleton.json unreadable; kept as floor_skeleton.json.bad-"));
    }
}

TEST_F(FileDataHandlerTest, TheCountMismatchLineIsExact) {
    fs::create_directories(dir / "Game");
    WriteAll(handler._fullPath(), R"({"_keys":["12_5"],"_values":[]})");
    LogCapture log;
    EXPECT_FALSE(handler.Load<Board>());
    EXPECT_TRUE(log.Contains("Tried to deserialize a SerializableDictionary with 1 keys and 0 values"));
}

TEST_F(FileDataHandlerTest, AFailedSaveIsLoggedAndLeavesThePreviousBoard) {
    ASSERT_TRUE(handler.Save(Generation(1)));
    const std::string before = ReadAll(handler._fullPath());
    const std::string saveError = "Error occurred when tryng to save data to file: " + handler._fullPath().string() + "\n";

    {  // the temporary file cannot be created (what a read-only folder does to a non-root player)
        // A directory sitting where the temporary file goes makes opening it for writing fail,
        // even for root.
        fs::create_directories(dir / "Game" / "floor_skeleton.json.tmp");
        LogCapture log;
        EXPECT_FALSE(handler.Save(Generation(2)));
        EXPECT_TRUE(log.ContainsSubstring(saveError));
        EXPECT_EQ(ReadAll(handler._fullPath()), before);
        fs::remove(dir / "Game" / "floor_skeleton.json.tmp");
    }
    {  // the disk fills up halfway through the write
        // Going over the size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit original{};
        ::getrlimit(RLIMIT_FSIZE, &original);
        rlimit small = original;
        // The board text runs to more than 24,000 bytes, so 1,000 stops it well inside. Only the
        // soft limit drops, which lets an unprivileged process raise it again afterwards.
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        LogCapture log;
        const bool saved = handler.Save(Generation(3));
        ::setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.ContainsSubstring(saveError));
        EXPECT_EQ(ReadAll(handler._fullPath()), before);
        EXPECT_EQ(Files(), std::vector<fs::path>{"floor_skeleton.json"});
    }
    {  // a read-only folder; root writes there anyway, so a child saves as the unprivileged user
        fs::permissions(dir / "Game", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            constexpr uid_t kNobody = 65534;
            // Groups go first and the user id last, since after setuid the process no longer has
            // the right to change its groups.
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
            LogCapture log;
            // Exit codes carry the result to the parent: 0 for a failure that was logged, 1 for a
            // save that succeeded, 2 for a missing log line. _exit skips destructors and TearDown,
            // so the child does not delete the folder the parent still checks.
            if (handler.Save(Generation(4))) ::_exit(1);
            ::_exit(log.ContainsSubstring(saveError) ? 0 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Write permission has to come back before TearDown, which could not otherwise delete the
        // file as a normal user.
        fs::permissions(dir / "Game", fs::perms::owner_all);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 3) << "could not drop to the unprivileged user";
        EXPECT_NE(WEXITSTATUS(status), 1) << "the save into a read-only folder succeeded";
        EXPECT_NE(WEXITSTATUS(status), 2) << "the failed save was not logged";
        EXPECT_EQ(ReadAll(handler._fullPath()), before);
        EXPECT_EQ(Files(), std::vector<fs::path>{"floor_skeleton.json"});
    }
}

// A child saves generation after generation and reports each save that returned; it is killed at
// a random moment. The file must then hold the last reported generation or the next one, whole.
TEST_F(FileDataHandlerTest, AKillAtAnyMomentLeavesAWholeBoard) {
    constexpr int kKills = 220;
    unsigned seed = 12345;
    int midWrite = 0, midTemporary = 0, onDisk = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int first = kill * 1000;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Debug::SetConsoleEnabled(false);
            for (int generation = first + 1;; ++generation) {
                if (!handler.Save(Generation(generation))) ::_exit(2);
                if (::write(pipeFds[1], &generation, sizeof generation) != sizeof generation) ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        // The kill comes within three saves of the child's own pace, measured between its first
        // two reports: a fixed window misses the writes when a save is slow (a sanitizer build,
        // a busy machine) and the time goes to building the text.
        int reported = 0, generation = 0;
        const auto awaitReport = [&] {
            if (::read(pipeFds[0], &generation, sizeof generation) == sizeof generation) reported = generation;
            return std::chrono::steady_clock::now();
        };
        const auto firstSaved = awaitReport();
        const auto pace = std::chrono::duration_cast<std::chrono::microseconds>(awaitReport() - firstSaved).count();
        // Unsigned overflow wraps, as this generator needs, and the fixed seed repeats the same
        // sequence on each run. A pace of 400 microseconds gives a wait of 0 to 1,199; the floor
        // of 100 keeps the modulus above zero.
        seed = seed * 1103515245u + 12345u;
        ::usleep(static_cast<useconds_t>((seed >> 8) % (3 * std::max<long long>(pace, 100))));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        while (::read(pipeFds[0], &generation, sizeof generation) == sizeof generation) reported = generation;
        ::close(pipeFds[0]);
        // A temporary left behind: the kill came while the next board was being written.
        if (fs::exists(handler._fullPath().string() + ".tmp")) ++midTemporary;
        // The drain above ends because the parent closed its write end and the child is dead. With
        // 2003 as the last report, the file may hold 2003, or 2004 if the kill came between the
        // save and its report. Without a report, the board of an earlier child counts.
        const int last = reported ? reported : onDisk;  // 0: no board yet
        const int next = reported ? reported + 1 : first + 1;

        LogCapture log;
        const auto loaded = handler.Load<Board>();
        // A missing file loads silently but a damaged one logs, so an empty log rules out a torn
        // board. The message is built only on failure, so front() is not called on an empty list.
        ASSERT_TRUE(log.lines().empty()) << "kill " << kill << ": " << log.messages().front();
        if (!loaded) {
            ASSERT_EQ(last, 0) << "kill " << kill << ": the board vanished";
            continue;
        }
        if (last && Same(*loaded, Generation(last))) {
            onDisk = last;
            continue;
        }
        // The new board was in place but its report never arrived, so onDisk moves on to it for
        // the next child.
        ASSERT_TRUE(Same(*loaded, Generation(next))) << "kill " << kill << " after generation " << last;
        onDisk = next;
        ++midWrite;
    }
    // Killing only between saves would prove nothing about a torn write. Where in a save the
    // kills land depends on the machine's speed, so either kind of mid-save kill counts.
    EXPECT_GT(midWrite + midTemporary, 0) << "no kill landed inside a save";
}

}  // namespace
