/*
 * Checks the SQLite store behind PlayerPrefs: what is answered from memory, when changes reach the
 * file, and what happens if the file is damaged, busy, refuses writes or is read-only. A test sets
 * values, calls StoreFlush::EndOfFrame to play the end of a frame, and looks at the file through a
 * connection of its own, so it sees the disk and not the cache. PlayerPrefs is one static store,
 * so each test opens it in a folder of its own and TearDown closes it. The last two tests cover
 * the lock on a data folder and the loading of settings files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <functional>
#include <limits>
#include <thread>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Debug.h"
#include "engine/core/StoreFlush.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/core/Application.h"

namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests provoke errors on purpose, so the console is kept quiet; LogCapture still
        // receives the lines.
        Debug::SetConsoleEnabled(false);
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's folders. Leftovers under the same name are removed before use.
        dir = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Must come before the folder is removed: the store is static and would otherwise stay
        // open on deleted files into the next test.
        PlayerPrefs::Close();
        fs::remove_all(dir);
        Debug::SetConsoleEnabled(true);
    }
    fs::path dir;
};

// Reads the first column of the first row through a separate connection, so it sees committed data
// only. Gives -1 when there is no row and also when the statement cannot be prepared, as stepping
// a null statement returns an error and finalizing one does nothing. A stored -1 would look the
// same.
int QueryInt(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// Runs one or more statements, creating the file if it is missing. It returns void because ASSERT
// needs that, and a failure leaves this helper but not the test that called it.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, ValuesReachTheDiskWhenTheFrameEndsAndReadBackByType) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("COINS", 5), 5);
    // Asking with a default must not create the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
    PlayerPrefs::SetInt("COINS", 120);
    // Both kinds of quote have to come through SQL unchanged.
    PlayerPrefs::SetString("NAME", "it's \"quoted\"");
    // Read within the same frame, so the answer comes from memory before anything is committed.
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 120);
    StoreFlush::EndOfFrame();
    // Another connection sees the frame's values once it ended, before any Save.
    EXPECT_EQ(QueryInt(dir / "prefs.sqlite3", "SELECT int_value FROM prefs WHERE key='COINS'"), 120);
    EXPECT_EQ(PlayerPrefs::GetString("NAME"), "it's \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetInt("NAME", -1), -1);  // a string is not an int
    PlayerPrefs::SetString("COINS", "x");
    // Writing a string replaced the int, so the key exists but has no int to give, and the default
    // comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("COINS", 3), 3);
    PlayerPrefs::DeleteKey("NAME");
    EXPECT_FALSE(PlayerPrefs::HasKey("NAME"));
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // Opening again shows that the value came from the file and not from memory.
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetString("COINS"), "x");
}

// The kept stores themselves, without their -wal and -shm companions.
std::vector<fs::path> BadFiles(const fs::path& dir) {
    std::vector<fs::path> kept;
    for (auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        // rfind from position 0 can match only at the very start, which makes it a prefix test.
        // Companions of a kept store share that prefix and would be counted as stores of their
        // own.
        if (name.rfind("prefs.sqlite3.bad-", 0) == 0 && !companion) kept.push_back(entry.path());
    }
    return kept;
}

void WriteGarbage(const fs::path& file) {
    std::ofstream(file, std::ios::binary) << "this is not a database, just some words that used to be progress";
}

// A real store whose header is fine but one of whose pages is not: only reading every page shows it.
void WriteStoreWithADamagedPage(const fs::path& dir) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    // 200 values of 100 characters make about 20,000 bytes, so the file reaches well past the page
    // overwritten below.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("KEY_" + std::to_string(i), std::string(100, 'x'));
    // Closed first, so that the rows are in the main file and no open connection works on it while
    // its bytes are changed.
    PlayerPrefs::Close();
    // Opened for both reading and writing, since opening for writing alone would empty the file.
    std::fstream file(dir / "prefs.sqlite3", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 * 3);  // a data page: a plain count() still succeeds
    const std::string noise(4096, '\xA5');
    file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

TEST_F(PlayerPrefsTest, AnUnreadableStoreIsKeptAsideAndStartedAfresh) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& d) { WriteGarbage(d / "prefs.sqlite3"); }},
        {"a damaged page", [](const fs::path& d) { WriteStoreWithADamagedPage(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir / c.name;
        fs::create_directories(folder);
        c.spoil(folder);
        // Taken before Open, because afterwards this name belongs to the new, empty store.
        const auto spoiledSize = fs::file_size(folder / "prefs.sqlite3");
        // Created after the spoiling, which opens a store itself in the second case, so only the
        // lines of the Open under test are caught.
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder));
        EXPECT_TRUE(log.ContainsSubstring("prefs.sqlite3 unreadable; kept as prefs.sqlite3.bad-"));
        EXPECT_TRUE(log.ContainsSubstring("; starting with empty progress"));
        // The damaged store did hold KEY_1. None of it is rescued: the game starts empty and the
        // old file is left for someone to look at.
        EXPECT_FALSE(PlayerPrefs::HasKey("KEY_1"));
        PlayerPrefs::SetInt("LEVEL", 2);
        EXPECT_EQ(PlayerPrefs::GetInt("LEVEL", 0), 2);
        PlayerPrefs::Close();
        const auto kept = BadFiles(folder);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fs::file_size(kept[0]), spoiledSize);  // kept whole
    }
}

TEST_F(PlayerPrefsTest, BadStoresFoundWithinOneSecondAreAllKept) {
    // The three rounds normally fit into one second, so a name made from the time in seconds alone
    // would clash and lose a store.
    for (int i = 0; i < 3; ++i) {
        WriteGarbage(dir / "prefs.sqlite3");
        ASSERT_TRUE(PlayerPrefs::Open(dir));
        PlayerPrefs::Close();
    }
    EXPECT_EQ(BadFiles(dir).size(), 3u);
}

// A failed open keeps the game running on what it holds in memory; it never falls back to some
// other folder, and once the store can be opened its progress wins.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedIsTriedAgainLaterAndItsProgressWins) {
    fs::create_directories(dir / "prefs.sqlite3");  // a folder where the file should be
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(log.ContainsSubstring("PlayerPrefs: cannot open"));
    // From here on the log must stay empty, so the one expected message is cleared away.
    log.Clear();
    PlayerPrefs::SetInt("COINS", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("COINS", 1), 5);
    StoreFlush::EndOfFrame();
    EXPECT_FALSE(PlayerPrefs::isOpen());
    EXPECT_TRUE(log.lines().empty());  // reported once, not on every read or frame
    // A store that cannot be opened is not treated as a damaged one: nothing is renamed or
    // replaced.
    EXPECT_TRUE(fs::is_directory(dir / "prefs.sqlite3"));

    fs::remove(dir / "prefs.sqlite3");
    // Stands for progress that was there all along, written through a separate connection while
    // PlayerPrefs is still closed.
    Exec(dir / "prefs.sqlite3", "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT);"
                                "INSERT INTO prefs VALUES('COINS', 900, NULL);");
    // Opening is not tried again at once, and a shorter wait could end before the next try is due.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    PlayerPrefs::SetInt("LEVEL", 1);
    StoreFlush::EndOfFrame();
    EXPECT_TRUE(PlayerPrefs::isOpen());
    // Memory held 5 from the time the store was out of reach; the 900 from the file replaces it.
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 900);
}

// Tables another program made, or a hand edit broke: our writes cannot land, so the store is
// damaged, kept and replaced, not a log line every frame.
TEST_F(PlayerPrefsTest, AStoreWithAnotherTableLayoutIsKeptAsideAndReplaced) {
    // The first lacks the columns that are written, the second has them but cannot tell that a key
    // is already there, and the third can be read like the real table but is a view, which takes
    // no writes.
    const char* layouts[] = {
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER);",
        "CREATE TABLE prefs(key TEXT, int_value INTEGER, string_value TEXT);",  // no unique key
        "CREATE TABLE other(a); CREATE VIEW prefs AS SELECT a AS key, a AS int_value, a AS string_value FROM other;",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        // The hash gives a folder name without the spaces and brackets of the SQL text.
        const fs::path folder = dir / std::to_string(std::hash<std::string>{}(layout));
        fs::create_directories(folder);
        Exec(folder / "prefs.sqlite3", layout);
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder));
        EXPECT_TRUE(log.ContainsSubstring("prefs.sqlite3 unreadable; kept as prefs.sqlite3.bad-"));
        log.Clear();
        PlayerPrefs::SetInt("COINS", 7);
        StoreFlush::EndOfFrame();
        // A silent frame's end shows that the replacement store takes writes.
        EXPECT_TRUE(log.lines().empty());
        PlayerPrefs::Close();
        EXPECT_EQ(QueryInt(folder / "prefs.sqlite3", "SELECT int_value FROM prefs WHERE key='COINS'"), 7);
        EXPECT_EQ(BadFiles(folder).size(), 1u);
    }
}

// Numbers another program or a hand edit stored beyond 32 bits saturate instead of wrapping.
TEST_F(PlayerPrefsTest, WideStoredNumbersSaturateWithALogLine) {
    // SQLite integers have 64 bits, so the first two are stored exactly. 1e300 fits no integer and
    // stays a floating-point value even in an INTEGER column, so reading has to limit that type as
    // well. FINE is the largest 32-bit int and must come back unchanged.
    Exec(dir / "prefs.sqlite3", "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT);"
                                "INSERT INTO prefs VALUES('BIG', 9000000000000000000, NULL), ('LOW', -5000000000, NULL),"
                                "('REAL', 1e300, NULL), ('FINE', 2147483647, NULL);");
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("BIG"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("LOW"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("REAL"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("FINE"), std::numeric_limits<int>::max());
    EXPECT_TRUE(log.ContainsSubstring("BIG holds 9000000000000000000, beyond 32 bits"));
    // BIG and FINE read as the same number, so the log line is what tells a cut value from a true
    // one.
    EXPECT_FALSE(log.ContainsSubstring("FINE holds"));
}

// Another program holding the store must not stall a frame: the write waits in memory and lands
// at the first frame's end after the store is free.
TEST_F(PlayerPrefsTest, ABusyStoreDelaysTheCommitWithoutWaiting) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("COINS", 1);
    StoreFlush::EndOfFrame();
    sqlite3* other = nullptr;
    sqlite3_open((dir / "prefs.sqlite3").string().c_str(), &other);
    // BEGIN IMMEDIATE takes the write lock at once and holds it until COMMIT. It writes the 1 that
    // is already there, so a 2 in the file can only come from PlayerPrefs.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE prefs SET int_value = 1 WHERE key = 'COINS';", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    PlayerPrefs::SetInt("COINS", 2);
    StoreFlush::EndOfFrame();
    // The commit could not happen, but the game still reads its own newest value.
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 2);
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing new was set since, so this commit must carry the change left over from the earlier
    // frame.
    StoreFlush::EndOfFrame();
    EXPECT_EQ(QueryInt(dir / "prefs.sqlite3", "SELECT int_value FROM prefs WHERE key='COINS'"), 2);
}

// A frame's changes the disk refuses (a full disk, here a table turned read-only under us) are
// dropped and read back from the store: what the game reads is what the store holds.
TEST_F(PlayerPrefsTest, ChangesTheDiskRefusesAreReadBackFromTheStore) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("COINS", 5);
    PlayerPrefs::SetInt("COINS_TOTAL", 5);
    StoreFlush::EndOfFrame();
    // The view shows the same rows, so reading goes on working while writes fail, and the old
    // values of 5 remain there to be read back.
    Exec(dir / "prefs.sqlite3", "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT * FROM kept;");
    int reloads = 0;
    const int listener = StoreFlush::AddReloadListener([&] { ++reloads; });
    LogCapture log;
    PlayerPrefs::SetInt("COINS", 9);
    PlayerPrefs::SetInt("COINS_TOTAL", 9);
    // Until the frame ends the game sees the new value, even though it will be refused.
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 9);
    StoreFlush::EndOfFrame();
    // The listener refers to a local variable, so it must be removed before the test returns.
    StoreFlush::Remove(listener);
    EXPECT_TRUE(log.ContainsSubstring("PlayerPrefs: write failed"));
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("COINS_TOTAL"), 5);
    // Two keys were refused in one frame, but listeners are called once.
    EXPECT_EQ(reloads, 1);
}

// A store marked read-only is read, and left exactly as it was: no -wal or -shm beside it.
TEST_F(PlayerPrefsTest, AReadOnlyStoreIsReadAndLeftUntouched) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    PlayerPrefs::SetInt("COINS", 40);
    PlayerPrefs::Close();
    // Done after Close, so that the mark is in place before the next Open looks at the file.
    fs::permissions(dir / "prefs.sqlite3", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto size = fs::file_size(dir / "prefs.sqlite3");
    LogCapture log;
    // Open still succeeds, as the values can be read; the log line tells that changes will not
    // last.
    EXPECT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(log.ContainsSubstring("is read-only; progress is read from it but not kept this run"));
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 40);
    // Setting and saving are accepted as usual, and the checks below show that none of it reaches
    // the file.
    PlayerPrefs::SetInt("COINS", 41);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3-wal"));
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3-shm"));
    EXPECT_EQ(fs::file_size(dir / "prefs.sqlite3"), size);
    // Made writable again so that QueryInt can open it like any other store.
    fs::permissions(dir / "prefs.sqlite3", fs::perms::owner_all);
    EXPECT_EQ(QueryInt(dir / "prefs.sqlite3", "SELECT int_value FROM prefs WHERE key='COINS'"), 40);
}

TEST_F(PlayerPrefsTest, OneGameHoldsADataFolderAtATime) {
    DataFolderLock first(dir);
    EXPECT_TRUE(first.held());
    {
        // Refused although it is in the same process, and its end at the brace comes while the
        // first lock is still held.
        DataFolderLock second(dir);
        EXPECT_FALSE(second.held());
    }
    // The lock goes by folder. This one was not created here, so the lock also has to work for a
    // folder that does not exist yet.
    DataFolderLock elsewhere(dir / "other");
    EXPECT_TRUE(elsewhere.held());
}

TEST_F(PlayerPrefsTest, MalformedSettingsFileIsLoggedAndTreatedAsMissing) {
    fs::create_directories(dir / "settings");
    // Cut off after the comma, so parsing runs into the end of the text.
    std::ofstream(dir / "settings" / "Broken.json") << "{ \"a\": 1, ";
    std::ofstream(dir / "settings" / "Good.json") << "{ \"a\": 1 }";
    // Resource names are looked up below this folder, and LoadJson adds the .json ending itself.
    Application::SetAssetsPath(dir);
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("settings/Broken").has_value());
    // The message names the full path, so whoever edits settings can find the broken file.
    EXPECT_TRUE(log.ContainsSubstring((dir / "settings" / "Broken.json").string()));
    ASSERT_TRUE(Resources::LoadJson("settings/Good").has_value());
    EXPECT_EQ((*Resources::LoadJson("settings/Good"))["a"], 1);
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
}

}  // namespace
