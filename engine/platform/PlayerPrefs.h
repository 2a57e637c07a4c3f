#pragma once

#include <filesystem>
#include <string>

// The player's progress: a key-value store of integers and strings in `prefs.sqlite3` in the
// persistent data folder, table prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT).
// Reads come from memory. A frame's changes are committed together at the frame's end (through
// StoreFlush), at a pause and on the way out; `Save()` commits at once and also folds the
// write-ahead log into the file. A damaged store (not a database, a bad page, a table of another
// layout) is moved aside (never deleted) and started afresh. One that cannot be opened at all
// (forbidden, busy) is left alone and tried again later; meanwhile nothing is kept. A read-only
// one is read but not written.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens the store in `folder` (the persistent data folder by default). Without a call, the
    // first use opens the folder of the last Open, else the default.
    static bool Open(const std::filesystem::path& folder = {});
    static void Close();
    static bool isOpen();
    static std::filesystem::path path();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits the changes made so far now, rather than at the frame's end: for a caller about to
    // write a file that must never be ahead of the store.
    static void Commit();
    static void Save();
};
