#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/core/Application.h"

namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        dir = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir);
        Debug::SetConsoleEnabled(true);
    }
    fs::path dir;
};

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

TEST_F(PlayerPrefsTest, ValuesAreCommittedAtOnceAndReadBackByType) {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetInt("COINS", 5), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
    PlayerPrefs::SetInt("COINS", 120);
    PlayerPrefs::SetString("NAME", "it's \"quoted\"");
    // Another connection sees the values before any Save.
    EXPECT_EQ(QueryInt(dir / "prefs.sqlite3", "SELECT int_value FROM prefs WHERE key='COINS'"), 120);
    EXPECT_EQ(PlayerPrefs::GetString("NAME"), "it's \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetInt("NAME", -1), -1);  // a string is not an int
    PlayerPrefs::SetString("COINS", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("COINS", 3), 3);
    PlayerPrefs::DeleteKey("NAME");
    EXPECT_FALSE(PlayerPrefs::HasKey("NAME"));
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_EQ(PlayerPrefs::GetString("COINS"), "x");
}

// The kept stores themselves, without their -wal and -shm companions.
std::vector<fs::path> BadFiles(const fs::path& dir) {
    std::vector<fs::path> kept;
    for (auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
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
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("KEY_" + std::to_string(i), std::string(100, 'x'));
    PlayerPrefs::Close();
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
        const auto spoiledSize = fs::file_size(folder / "prefs.sqlite3");
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(folder));
        EXPECT_TRUE(log.ContainsSubstring("prefs.sqlite3 unreadable; kept as prefs.sqlite3.bad-"));
        EXPECT_TRUE(log.ContainsSubstring("; starting with empty progress"));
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
    for (int i = 0; i < 3; ++i) {
        WriteGarbage(dir / "prefs.sqlite3");
        ASSERT_TRUE(PlayerPrefs::Open(dir));
        PlayerPrefs::Close();
    }
    EXPECT_EQ(BadFiles(dir).size(), 3u);
}

// A failed open keeps the game running on defaults; it never falls back to some other folder.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedLeavesDefaultsAndTouchesNothingElse) {
    fs::create_directories(dir / "prefs.sqlite3");  // a folder where the file should be
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(log.ContainsSubstring("PlayerPrefs: cannot open"));
    log.Clear();
    PlayerPrefs::SetInt("COINS", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("COINS", 1), 1);
    EXPECT_FALSE(PlayerPrefs::isOpen());
    EXPECT_TRUE(log.lines().empty());  // reported once, not on every read
    EXPECT_TRUE(fs::is_directory(dir / "prefs.sqlite3"));
}

TEST_F(PlayerPrefsTest, MalformedSettingsFileIsLoggedAndTreatedAsMissing) {
    fs::create_directories(dir / "settings");
    std::ofstream(dir / "settings" / "Broken.json") << "{ \"a\": 1, ";
    std::ofstream(dir / "settings" / "Good.json") << "{ \"a\": 1 }";
    Application::SetAssetsPath(dir);
    LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("settings/Broken").has_value());
    EXPECT_TRUE(log.ContainsSubstring((dir / "settings" / "Broken.json").string()));
    ASSERT_TRUE(Resources::LoadJson("settings/Good").has_value());
    EXPECT_EQ((*Resources::LoadJson("settings/Good"))["a"], 1);
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
}

}  // namespace
