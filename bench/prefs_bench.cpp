// What the progress store costs a frame, against plain SQLite doing the same work the way every
// set used to: each side reads five perk levels and gains a coin (balance and lifetime total) per
// frame, on a store in a temporary folder.
//   BM_PlayerPrefsFrame   reads from memory; the frame's writes commit together at its end
//   BM_AutocommitFrame    reads through a prepared SELECT; each write its own commit (WAL, FULL)
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/StoreFlush.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

const char* const kPerks[] = {"PERK_LEVEL_Length", "PERK_LEVEL_Damage", "PERK_LEVEL_Fuel", "PERK_LEVEL_Size",
                              "PERK_LEVEL_Bomb"};

fs::path FreshFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / ("meltpaint-bench-" + std::string(name) + "-" +
                                                          std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_PlayerPrefsFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    const fs::path folder = FreshFolder("prefs");
    PlayerPrefs::Open(folder);
    int sum = 0;
    for (auto _ : state) {
        for (const char* perk : kPerks) sum += PlayerPrefs::GetInt(perk);
        PlayerPrefs::SetInt("COINS", PlayerPrefs::GetInt("COINS") + 1);
        PlayerPrefs::SetInt("COINS_TOTAL", PlayerPrefs::GetInt("COINS_TOTAL") + 1);
        StoreFlush::EndOfFrame();
    }
    benchmark::DoNotOptimize(sum);
    PlayerPrefs::Close();
    fs::remove_all(folder);
}

int ReadInt(sqlite3_stmt* select, const char* key) {
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    const int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : 0;
    sqlite3_reset(select);
    return value;
}

void WriteInt(sqlite3_stmt* upsert, const char* key, int value) {
    sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value);
    sqlite3_step(upsert);
    sqlite3_reset(upsert);
}

void BM_AutocommitFrame(benchmark::State& state) {
    const fs::path folder = FreshFolder("autocommit");
    sqlite3* db = nullptr;
    sqlite3_open((folder / "prefs.sqlite3").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE prefs(key TEXT PRIMARY KEY, "
                 "int_value INTEGER, string_value TEXT);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *select = nullptr, *upsert = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1;", -1, &select, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, int_value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
                       "int_value = excluded.int_value;",
                       -1, &upsert, nullptr);
    int sum = 0;
    for (auto _ : state) {
        for (const char* perk : kPerks) sum += ReadInt(select, perk);
        WriteInt(upsert, "COINS", ReadInt(select, "COINS") + 1);
        WriteInt(upsert, "COINS_TOTAL", ReadInt(select, "COINS_TOTAL") + 1);
    }
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    fs::remove_all(folder);
}

BENCHMARK(BM_PlayerPrefsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutocommitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
