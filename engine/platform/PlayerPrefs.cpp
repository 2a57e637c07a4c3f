#include "engine/platform/PlayerPrefs.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/StoreFlush.h"

namespace {

using Clock = std::chrono::steady_clock;

// A failed open is tried again this long after, at a frame's end: a store busy in another
// program or a permission put right comes back without a restart.
constexpr auto kRetryInterval = std::chrono::seconds(2);

// What a key holds: an integer or a string (a hand-edited row may hold neither).
struct Value {
    std::optional<int> integer;
    std::optional<std::string> text;
};

struct Store {
    std::recursive_mutex mutex;
    sqlite3* db = nullptr;
    bool readOnly = false;  // opened for reading only: changes live for this run
    std::unordered_map<std::string, Value> cache;
    // The frame's changes, committed together at its end; an empty optional deletes the key.
    std::unordered_map<std::string, std::optional<Value>> pending;
    bool pendingDeleteAll = false;
    std::filesystem::path file;
    std::filesystem::path folder;  // of the last Open; empty: the persistent data folder
    bool tried = false;
    Clock::time_point nextRetry{};
    bool flushRegistered = false;
    bool reloaded = false;  // the cache was read back from the disk: listeners are told after the lock
};

Store& TheStore() {
    static Store store;
    return store;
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

constexpr const char* kUpsertInt = "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, ?2, NULL) "
                                   "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, string_value = NULL;";
constexpr const char* kUpsertText = "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, NULL, ?2) "
                                    "ON CONFLICT(key) DO UPDATE SET int_value = NULL, string_value = excluded.string_value;";
constexpr const char* kUpsertNeither = "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, NULL, NULL) "
                                       "ON CONFLICT(key) DO UPDATE SET int_value = NULL, string_value = NULL;";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1;";

// A table of another layout (a column missing, no unique key) cannot take our writes: that
// store is as good as damaged.
int CheckLayout(sqlite3* db) {
    for (const char* sql : {"SELECT key, int_value, string_value FROM prefs LIMIT 0;", kUpsertInt, kUpsertText}) {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_finalize(statement);
        if (rc != SQLITE_OK) return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

// The schema, and reads that fail on a file that is not a sound database. No write waits for
// another program: a busy store is tried again next frame. WAL with synchronous=NORMAL does not
// sync every commit yet loses nothing when the process is killed.
int Prepare(sqlite3* db, bool readOnly) {
    sqlite3_busy_timeout(db, 0);
    int rc = readOnly ? SQLITE_OK : Exec(db, "PRAGMA journal_mode=WAL;");
    if (rc == SQLITE_OK && !readOnly) rc = Exec(db, "PRAGMA synchronous=NORMAL;");
    if (rc == SQLITE_OK && !readOnly)
        rc = Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, int_value INTEGER, string_value TEXT);");
    if (rc == SQLITE_OK) rc = Exec(db, "SELECT count(*) FROM prefs;");
    if (rc == SQLITE_OK) rc = CheckLayout(db);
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

// A store we may read but not write is opened as it is: writing would leave -wal and -shm
// files nobody can use, and the player's progress stays untouched.
bool IsReadOnly(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (ec || !fs::is_regular_file(status) || ::access(file.c_str(), R_OK) != 0) return false;
    // No write bit at all is read-only on purpose, even for a user who could write anyway.
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & writable) == fs::perms::none || ::access(file.c_str(), W_OK) != 0;
}

// The open store, or nullptr with `rc` telling why.
sqlite3* OpenFile(const std::filesystem::path& file, bool readOnly, int& rc) {
    sqlite3* db = nullptr;
    if (readOnly) {
        char* uri = sqlite3_mprintf("file:%q?immutable=1", file.c_str());
        rc = sqlite3_open_v2(uri, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_free(uri);
    } else {
        rc = sqlite3_open(file.string().c_str(), &db);
    }
    if (rc == SQLITE_OK) rc = Prepare(db, readOnly);
    if (rc == SQLITE_OK) return db;
    sqlite3_close(db);
    return nullptr;
}

// Values beyond 32 bits come from hand edits or another program; they saturate rather than wrap.
int Saturate(sqlite3_int64 value, const std::string& key) {
    constexpr sqlite3_int64 lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    if (value >= lowest && value <= highest) return static_cast<int>(value);
    const int saturated = value < lowest ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    Debug::LogWarning("PlayerPrefs: " + key + " holds " + std::to_string(value) + ", beyond 32 bits; reading " +
                      std::to_string(saturated));
    return saturated;
}

// The whole store goes into memory at open: it is small, and every read after is a lookup.
bool LoadCache(Store& store) {
    store.cache.clear();
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(store.db, "SELECT key, int_value, string_value FROM prefs;", -1, &rows, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (!key) continue;
        Value value;
        if (sqlite3_column_type(rows, 1) != SQLITE_NULL) value.integer = Saturate(sqlite3_column_int64(rows, 1), key);
        if (sqlite3_column_type(rows, 2) != SQLITE_NULL) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
            value.text = std::string(text ? text : "", sqlite3_column_bytes(rows, 2));
        }
        store.cache[key] = std::move(value);
    }
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE) Debug::LogError(std::string("PlayerPrefs: read failed: ") + sqlite3_errmsg(store.db));
    return rc == SQLITE_DONE;
}

void CloseDb(Store& store) {
    sqlite3_close(store.db);
    store.db = nullptr;
    store.readOnly = false;
}

// Called with the store's lock held.
bool OpenLocked(Store& store, const std::filesystem::path& folder) {
    if (store.db) CloseDb(store);
    store.folder = folder;
    store.tried = true;
    store.nextRetry = Clock::now() + kRetryInterval;
    const std::filesystem::path dir = folder.empty() ? Application::persistentDataPath() : folder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    store.file = dir / PlayerPrefs::kFileName;
    const bool readOnly = IsReadOnly(store.file);
    int rc = SQLITE_OK;
    store.db = OpenFile(store.file, readOnly, rc);
    if (!store.db && IsDamaged(rc) && !readOnly && std::filesystem::exists(store.file, ec)) {
        if (!MoveAside(store.file)) return false;
        store.db = OpenFile(store.file, false, rc);
    }
    if (store.db && !LoadCache(store)) CloseDb(store);
    if (!store.db) {
        Debug::LogError("PlayerPrefs: cannot open " + store.file.string() + " (" + sqlite3_errstr(rc) +
                        "); progress will not be kept until it can be opened");
        return false;
    }
    store.readOnly = readOnly;
    if (readOnly)
        Debug::LogError("PlayerPrefs: " + store.file.string() +
                        " is read-only; progress is read from it but not kept this run");
    return true;
}

bool Bind(sqlite3_stmt* statement, const std::string& key, const std::optional<Value>& value) {
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value && value->integer) sqlite3_bind_int64(statement, 2, *value->integer);
    if (value && value->text)
        sqlite3_bind_text(statement, 2, value->text->c_str(), static_cast<int>(value->text->size()), SQLITE_TRANSIENT);
    return true;
}

int Write(sqlite3* db, const std::string& key, const std::optional<Value>& value) {
    const char* sql = !value ? kDelete : value->integer ? kUpsertInt : value->text ? kUpsertText : kUpsertNeither;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc == SQLITE_OK && Bind(statement, key, value)) rc = sqlite3_step(statement);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The frame's changes as one transaction. Busy: tried again at the next frame's end. Any other
// failure (a full disk) drops them and reads the store back, so what the game shows is what the
// store holds.
void CommitLocked(Store& store) {
    if (!store.db) {
        if (store.tried && Clock::now() >= store.nextRetry && (store.pendingDeleteAll || !store.pending.empty())) {
            // What the store holds is the player's progress; this run's changes made meanwhile
            // were never kept and give way to it.
            if (OpenLocked(store, store.folder)) {
                Debug::LogWarning("PlayerPrefs: " + store.file.string() + " opened at last; the progress stored there "
                                  "replaces this run's unsaved changes");
                store.pending.clear();
                store.pendingDeleteAll = false;
                store.reloaded = true;
            }
        }
        return;
    }
    if (store.readOnly || (!store.pendingDeleteAll && store.pending.empty())) {
        if (store.readOnly) {
            store.pending.clear();
            store.pendingDeleteAll = false;
        }
        return;
    }
    int rc = Exec(store.db, "BEGIN IMMEDIATE;");
    if (rc == SQLITE_OK && store.pendingDeleteAll) rc = Exec(store.db, "DELETE FROM prefs;");
    for (auto it = store.pending.begin(); rc == SQLITE_OK && it != store.pending.end(); ++it)
        rc = Write(store.db, it->first, it->second);
    if (rc == SQLITE_OK) rc = Exec(store.db, "COMMIT;");
    if (rc == SQLITE_OK) {
        store.pending.clear();
        store.pendingDeleteAll = false;
        return;
    }
    const std::string why = sqlite3_errmsg(store.db);
    Exec(store.db, "ROLLBACK;");
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return;
    Debug::LogError("PlayerPrefs: write failed: " + why + "; this frame's " + std::to_string(store.pending.size()) +
                    " change(s) are not kept");
    store.pending.clear();
    store.pendingDeleteAll = false;
    if (!LoadCache(store)) CloseDb(store);
    store.reloaded = true;
}

void RegisterFlushes(Store& store) {
    if (!store.flushRegistered) {
        store.flushRegistered = true;
        StoreFlush::Add([] { PlayerPrefs::Save(); }, StoreFlush::When::PauseAndQuit);
        StoreFlush::Add([] { PlayerPrefs::Commit(); }, StoreFlush::When::EndOfFrame);
    }
}

// Called with the store's lock held; opens the store on first use.
void EnsureOpen(Store& store) {
    RegisterFlushes(store);
    if (!store.db && !store.tried) OpenLocked(store, store.folder);
}

const Value* Find(const std::string& key) {
    Store& store = TheStore();
    EnsureOpen(store);
    auto it = store.cache.find(key);
    return it == store.cache.end() ? nullptr : &it->second;
}

void Set(const std::string& key, std::optional<Value> value) {
    Store& store = TheStore();
    EnsureOpen(store);
    if (value)
        store.cache[key] = *value;
    else
        store.cache.erase(key);
    store.pending[key] = std::move(value);
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& folder) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    RegisterFlushes(store);
    if (store.db) CommitLocked(store);
    store.pending.clear();
    store.pendingDeleteAll = false;
    return OpenLocked(store, folder);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (store.db) {
        CommitLocked(store);
        if (!store.readOnly) Exec(store.db, "PRAGMA wal_checkpoint(TRUNCATE);");
        CloseDb(store);
    }
    store.cache.clear();
    store.pending.clear();
    store.pendingDeleteAll = false;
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
    const Value* value = Find(key);
    return value && value->integer ? *value->integer : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(TheStore().mutex);
    Set(key, Value{value, std::nullopt});
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard lock(TheStore().mutex);
    const Value* value = Find(key);
    return value && value->text ? *value->text : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(TheStore().mutex);
    Set(key, Value{std::nullopt, value});
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::lock_guard lock(TheStore().mutex);
    return Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::lock_guard lock(TheStore().mutex);
    Set(key, std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    EnsureOpen(store);
    store.cache.clear();
    store.pending.clear();
    store.pendingDeleteAll = true;
}

void PlayerPrefs::Commit() {
    Store& store = TheStore();
    bool reloaded = false;
    {
        std::lock_guard lock(store.mutex);
        CommitLocked(store);
        reloaded = std::exchange(store.reloaded, false);
    }
    if (reloaded) StoreFlush::NotifyReloaded();
}

void PlayerPrefs::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    EnsureOpen(store);
    CommitLocked(store);
    if (store.db && !store.readOnly)
        if (Exec(store.db, "PRAGMA wal_checkpoint(TRUNCATE);") != SQLITE_OK)
            Debug::LogWarning(std::string("PlayerPrefs: checkpoint failed: ") + sqlite3_errmsg(store.db));
}
