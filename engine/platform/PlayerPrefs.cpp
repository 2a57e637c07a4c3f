#include "engine/platform/PlayerPrefs.h"

#include <chrono>
#include <mutex>
#include <optional>

#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace {

struct Store {
    std::mutex mutex;
    sqlite3* db = nullptr;
    std::filesystem::path file;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (error) sqlite3_free(error);
    return rc == SQLITE_OK;
}

// The schema, and a read that fails on a file that is not a database.
bool Prepare(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    return Exec(db, "PRAGMA journal_mode=WAL;") &&
           Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT);") &&
           Exec(db, "SELECT count(*) FROM prefs;");
}

std::string Timestamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::localtime(&now));
    return text;
}

void MoveAside(const std::filesystem::path& file) {
    const std::string bad = file.string() + ".bad-" + Timestamp();
    std::error_code ec;
    std::filesystem::rename(file, bad, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, bad + suffix, ec);
    }
    Debug::LogError(file.filename().string() + " unreadable; kept as " + std::filesystem::path(bad).filename().string() +
                    "; starting with empty progress");
}

sqlite3* OpenFile(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK && Prepare(db)) return db;
    sqlite3_close(db);
    return nullptr;
}

// Called with the store's lock held.
bool OpenLocked(Store& store, const std::filesystem::path& folder) {
    if (store.db) {
        sqlite3_close(store.db);
        store.db = nullptr;
    }
    const std::filesystem::path dir = folder.empty() ? Application::persistentDataPath() : folder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    store.file = dir / PlayerPrefs::kFileName;
    store.db = OpenFile(store.file);
    if (!store.db && std::filesystem::exists(store.file, ec)) {
        MoveAside(store.file);
        store.db = OpenFile(store.file);
    }
    if (!store.db) Debug::LogError("PlayerPrefs: cannot create " + store.file.string() + "; progress will not be kept");
    return store.db != nullptr;
}

// Called with the store's lock held; opens the default store on first use.
sqlite3* Db() {
    Store& store = TheStore();
    if (!store.db) OpenLocked(store, {});
    return store.db;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) {
            Debug::LogError(std::string("PlayerPrefs: ") + sqlite3_errmsg(db));
            _stmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    explicit operator bool() const { return _stmt != nullptr; }
    sqlite3_stmt* get() const { return _stmt; }
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(_stmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int value) {
        sqlite3_bind_int64(_stmt, index, value);
        return *this;
    }
    int Step() { return sqlite3_step(_stmt); }

private:
    sqlite3_stmt* _stmt = nullptr;
};

void Run(Statement& statement, sqlite3* db) {
    if (!statement) return;
    if (statement.Step() != SQLITE_DONE) Debug::LogError(std::string("PlayerPrefs: write failed: ") + sqlite3_errmsg(db));
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& folder) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return OpenLocked(store, folder);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (store.db) {
        Exec(store.db, "PRAGMA wal_checkpoint(TRUNCATE);");
        sqlite3_close(store.db);
    }
    store.db = nullptr;
}

bool PlayerPrefs::isOpen() { return TheStore().db != nullptr; }
std::filesystem::path PlayerPrefs::path() { return TheStore().file; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(TheStore().mutex);
    Statement query(Db(), "SELECT int_value FROM prefs WHERE key = ?1 AND int_value IS NOT NULL;");
    if (!query) return defaultValue;
    query.Bind(1, key);
    return query.Step() == SQLITE_ROW ? static_cast<int>(sqlite3_column_int64(query.get(), 0)) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(TheStore().mutex);
    sqlite3* db = Db();
    Statement write(db, "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, ?2, NULL) "
                        "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, string_value = NULL;");
    if (!write) return;
    write.Bind(1, key).Bind(2, value);
    Run(write, db);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(TheStore().mutex);
    Statement query(Db(), "SELECT string_value FROM prefs WHERE key = ?1 AND string_value IS NOT NULL;");
    if (!query) return defaultValue;
    query.Bind(1, key);
    if (query.Step() != SQLITE_ROW) return defaultValue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    return text ? std::string(text, sqlite3_column_bytes(query.get(), 0)) : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(TheStore().mutex);
    sqlite3* db = Db();
    Statement write(db, "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, NULL, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET int_value = NULL, string_value = excluded.string_value;");
    if (!write) return;
    write.Bind(1, key).Bind(2, value);
    Run(write, db);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(TheStore().mutex);
    Statement query(Db(), "SELECT 1 FROM prefs WHERE key = ?1;");
    if (!query) return false;
    query.Bind(1, key);
    return query.Step() == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(TheStore().mutex);
    sqlite3* db = Db();
    Statement erase(db, "DELETE FROM prefs WHERE key = ?1;");
    if (!erase) return;
    erase.Bind(1, key);
    Run(erase, db);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(TheStore().mutex);
    if (sqlite3* db = Db()) Exec(db, "DELETE FROM prefs;");
}

void PlayerPrefs::Save() {
    std::lock_guard lock(TheStore().mutex);
    if (sqlite3* db = Db())
        if (!Exec(db, "PRAGMA wal_checkpoint(TRUNCATE);")) Debug::LogWarning("PlayerPrefs: checkpoint failed");
}
