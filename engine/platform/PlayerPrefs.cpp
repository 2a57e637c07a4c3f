#include "engine/platform/PlayerPrefs.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>

#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace {

struct Store {
    std::mutex mutex;
    sqlite3* db = nullptr;
    // Prepared once per open store: the game reads its perk levels every frame.
    std::unordered_map<const char*, sqlite3_stmt*> statements;
    std::filesystem::path file;
    std::filesystem::path folder;  // of the last Open; empty: the persistent data folder
    bool tried = false;            // a failed open is not retried on every read
};

Store& TheStore() {
    static Store store;
    return store;
}

// Called with the store's lock held; the statements go before the database they were made for.
void CloseLocked(Store& store) {
    for (auto& [sql, statement] : store.statements) sqlite3_finalize(statement);
    store.statements.clear();
    sqlite3_close(store.db);
    store.db = nullptr;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A damaged page only shows when it is read: check every page now, while the store is small,
// rather than lose writes to it later in the run.
int CheckIntact(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        const auto* verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
        if (rc == SQLITE_ROW) rc = verdict && std::string(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    return rc;
}

// The schema, and reads that fail on a file that is not a sound database.
int Prepare(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    int rc = Exec(db, "PRAGMA journal_mode=WAL;");
    if (rc == SQLITE_OK)
        rc = Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT);");
    if (rc == SQLITE_OK) rc = Exec(db, "SELECT count(*) FROM prefs;");
    if (rc == SQLITE_OK) rc = CheckIntact(db);
    return rc;
}

// Only a damaged file is moved aside; a busy or forbidden one is somebody's good progress.
bool IsDamaged(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

std::string Timestamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", std::localtime(&now));
    return text;
}

// A name no earlier bad store has: rename would replace it, and a kept store is never lost.
std::string FreeBadName(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".bad-" + Timestamp();
    std::error_code ec;
    std::string name = stem;
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec); ++n)
        name = stem + "-" + std::to_string(n);
    return name;
}

// False when the file stays where it is (a folder we may not write, say).
bool MoveAside(const std::filesystem::path& file) {
    const std::string bad = FreeBadName(file);
    std::error_code ec;
    std::filesystem::rename(file, bad, ec);
    if (ec) {
        Debug::LogError(file.filename().string() + " unreadable and cannot be moved aside (" + ec.message() +
                        "); progress will not be kept this run");
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, bad + suffix, ec);
    }
    Debug::LogError(file.filename().string() + " unreadable; kept as " + std::filesystem::path(bad).filename().string() +
                    "; starting with empty progress");
    return true;
}

// The open store, or nullptr with `rc` telling why.
sqlite3* OpenFile(const std::filesystem::path& file, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open(file.string().c_str(), &db);
    if (rc == SQLITE_OK) rc = Prepare(db);
    if (rc == SQLITE_OK) return db;
    sqlite3_close(db);
    return nullptr;
}

// Called with the store's lock held.
bool OpenLocked(Store& store, const std::filesystem::path& folder) {
    if (store.db) CloseLocked(store);
    store.folder = folder;
    store.tried = true;
    const std::filesystem::path dir = folder.empty() ? Application::persistentDataPath() : folder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    store.file = dir / PlayerPrefs::kFileName;
    int rc = SQLITE_OK;
    store.db = OpenFile(store.file, rc);
    if (!store.db && IsDamaged(rc) && std::filesystem::exists(store.file, ec)) {
        if (!MoveAside(store.file)) return false;
        store.db = OpenFile(store.file, rc);
    }
    if (!store.db)
        Debug::LogError("PlayerPrefs: cannot open " + store.file.string() + " (" + sqlite3_errstr(rc) +
                        "); progress will not be kept this run");
    return store.db != nullptr;
}

// Called with the store's lock held; opens the store on first use.
sqlite3* Db() {
    Store& store = TheStore();
    if (!store.db && !store.tried) OpenLocked(store, store.folder);
    return store.db;
}

// One of the store's prepared statements, reset and unbound when done with.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (!db) return;
        sqlite3_stmt*& cached = TheStore().statements[sql];
        if (!cached && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &cached, nullptr) != SQLITE_OK) {
            Debug::LogError(std::string("PlayerPrefs: ") + sqlite3_errmsg(db));
            sqlite3_finalize(cached);
            cached = nullptr;
        }
        _stmt = cached;
    }
    ~Statement() {
        if (!_stmt) return;
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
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

// A row, or nothing: a key that is not there reads quietly as missing, a failed read says so.
bool StepRow(Statement& query, sqlite3* db) {
    const int rc = query.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Debug::LogError(std::string("PlayerPrefs: read failed: ") + sqlite3_errmsg(db) + "; using the default");
    return rc == SQLITE_ROW;
}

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
        CloseLocked(store);
    }
    store.tried = false;
}

bool PlayerPrefs::isOpen() {
    std::lock_guard lock(TheStore().mutex);
    return TheStore().db != nullptr;
}

std::filesystem::path PlayerPrefs::path() {
    std::lock_guard lock(TheStore().mutex);
    return TheStore().file;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard lock(TheStore().mutex);
    sqlite3* db = Db();
    Statement query(db, "SELECT int_value FROM prefs WHERE key = ?1 AND int_value IS NOT NULL;");
    if (!query) return defaultValue;
    query.Bind(1, key);
    return StepRow(query, db) ? static_cast<int>(sqlite3_column_int64(query.get(), 0)) : defaultValue;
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
    sqlite3* db = Db();
    Statement query(db, "SELECT string_value FROM prefs WHERE key = ?1 AND string_value IS NOT NULL;");
    if (!query) return defaultValue;
    query.Bind(1, key);
    if (!StepRow(query, db)) return defaultValue;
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
    sqlite3* db = Db();
    Statement query(db, "SELECT 1 FROM prefs WHERE key = ?1;");
    if (!query) return false;
    query.Bind(1, key);
    return StepRow(query, db);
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
    if (sqlite3* db = Db())
        if (Exec(db, "DELETE FROM prefs;") != SQLITE_OK)
            Debug::LogError(std::string("PlayerPrefs: write failed: ") + sqlite3_errmsg(db));
}

void PlayerPrefs::Save() {
    std::lock_guard lock(TheStore().mutex);
    if (sqlite3* db = Db())
        if (Exec(db, "PRAGMA wal_checkpoint(TRUNCATE);") != SQLITE_OK)
            Debug::LogWarning(std::string("PlayerPrefs: checkpoint failed: ") + sqlite3_errmsg(db));
}
