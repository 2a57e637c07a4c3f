#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(PlayerPrefsTest, AnUnreadableStoreIsKeptAsideAndStartedAfresh) {
    {
        std::ofstream bad(dir / "prefs.sqlite3", std::ios::binary);
        bad << "this is not a database, just some words that used to be progress";
    }
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    EXPECT_TRUE(log.ContainsSubstring("prefs.sqlite3 unreadable; kept as prefs.sqlite3.bad-"));
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL", 0), 0);
    PlayerPrefs::SetInt("LEVEL", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("LEVEL", 0), 2);
    int kept = 0;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.sqlite3.bad-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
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
