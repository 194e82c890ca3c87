#include "engine/io/KeyValueStore.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Stored in the type column; the numbers are part of the file format.
enum StoredType : int { TypeInt = 0, TypeFloat = 1, TypeString = 2 };

constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Only SQLite's own verdict that the file is damaged moves it aside. A full disk, too few file descriptors, a
// lock held elsewhere or a failing read say nothing about the file, which may hold the player's progress.
bool IsDamaged(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return true;
        default: return false;
    }
}

// Appended, not "'" + string: g++ 12 at -O3 warns falsely (-Wrestrict) on that form.
std::string Quote(const std::filesystem::path& p) {
    std::string text = "'";
    text.append(p.native()).append("'");
    return text;
}

// Log frames after which the background thread folds the log back into the file.
constexpr int CheckpointFrames = 500;
// The log starts over only when a write finds it wholly folded back. Commits that follow each other faster than
// the background checkpoint (frames stepped as fast as they run, a slow disk) never let that happen; past this
// length the committing thread folds the rest itself, once, so the log and its index stay bounded.
constexpr int ForcedCheckpointFrames = 4 * CheckpointFrames;

}  // namespace

// Checkpoints on its own thread and connection. Failures are not reported from here (the log is not
// thread-safe); the log then just grows until Save or the close checkpoints on the main thread and reports.
class KeyValueStore::Checkpointer {
public:
    explicit Checkpointer(std::filesystem::path file) : _file(std::move(file)), _thread([this] { Run(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        _thread.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void Request() {
        {
            std::lock_guard lock(_mutex);
            if (_requested) return;
            _requested = true;
        }
        _wake.notify_one();
    }

    // Held while this thread checkpoints: a second checkpoint meanwhile would only find the log busy.
    std::mutex& CheckpointLock() { return _checkpointing; }

private:
    void Run() {
        Db db;
        for (;;) {
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stop || _requested; });
                if (_stop) return;
                _requested = false;
            }
            if (!db) {
                sqlite3* raw = nullptr;
                const int rc = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
                db.reset(raw);
                if (rc != SQLITE_OK) {
                    db.reset();
                    continue;
                }
                // Off the main thread a short wait for a lock is fine.
                sqlite3_busy_timeout(db.get(), 100);
                // A connection learns that the file is in WAL mode only when it first reads it; until then a
                // checkpoint does nothing and the log grows without end.
                if (sqlite3_exec(db.get(), "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK) {
                    db.reset();
                    continue;
                }
            }
            std::lock_guard checkpointing(_checkpointing);
            sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    }

    std::filesystem::path _file;
    std::mutex _mutex;
    std::mutex _checkpointing;
    std::condition_variable _wake;
    bool _requested = false;
    bool _stop = false;
    std::thread _thread;  // last: starts once the members it uses exist
};

void KeyValueStore::DbClose::operator()(sqlite3* db) const { sqlite3_close(db); }
void KeyValueStore::StmtFinalize::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) { Open(); }

KeyValueStore::~KeyValueStore() {
    if (!_db && _retryOpen) Reopen();
    Flush();
    CloseDb();
}

int KeyValueStore::OnWalCommit(void* self, sqlite3* db, const char* name, int frames) {
    auto* store = static_cast<KeyValueStore*>(self);
    if (frames >= ForcedCheckpointFrames) {
        // Waits out a background checkpoint still running (it would make this one find the log busy and leave
        // it growing); only a writer far ahead of the background thread ever gets here.
        std::unique_lock<std::mutex> waiting;
        if (store->_checkpointer) waiting = std::unique_lock(store->_checkpointer->CheckpointLock());
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    if (frames >= CheckpointFrames && store->_checkpointer) store->_checkpointer->Request();
    return SQLITE_OK;
}

void KeyValueStore::Open() {
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);

    std::string error;
    OpenResult result = TryOpen(error, _cache);
    if (result == OpenResult::Ok) return;

    if (result == OpenResult::Corrupt) {
        CloseDb();
        _cache.clear();
        Debug::LogError("KeyValueStore: " + Quote(_file) + " is unreadable or corrupt (" + error + ")");
        if (!MoveAside()) {
            Debug::LogError("KeyValueStore: could not move " + Quote(_file) +
                            " aside; preferences are kept in memory only");
            return;
        }
        result = TryOpen(error, _cache);
        if (result == OpenResult::Ok) return;
    }
    CloseDb();
    _cache.clear();
    _retryOpen = true;
    Debug::LogError("KeyValueStore: cannot open " + Quote(_file) + " (" + error +
                    "); preferences are kept in memory, and opening it is tried again at the next save");
}

void KeyValueStore::Reopen() {
    std::string error;
    KeyMap<Value> rows;
    OpenResult result = TryOpen(error, rows);
    if (result == OpenResult::Corrupt) {
        CloseDb();
        Debug::LogError("KeyValueStore: " + Quote(_file) + " is unreadable or corrupt (" + error + ")");
        result = MoveAside() ? TryOpen(error, rows) : OpenResult::Unavailable;
        if (result != OpenResult::Ok) _retryOpen = false;
    }
    if (result != OpenResult::Ok) {
        CloseDb();  // still out of reach; that was said at the start
        return;
    }
    _retryOpen = false;
    if (!rows.empty()) {
        // This run never saw what the file holds, so its values are no newer than the file's: writing them
        // could put a fresh start over the player's progress.
        CloseDb();
        Debug::LogWarning("KeyValueStore: " + Quote(_file) +
                          " opens again, but this run began without it; it is left as it is and this run's "
                          "preferences stay in memory");
        return;
    }
    for (const auto& entry : _cache) MarkDirty(entry.first);
    Debug::Log("KeyValueStore: " + Quote(_file) + " opens again; preferences are saved from now on");
}

KeyValueStore::OpenResult KeyValueStore::TryOpen(std::string& error, KeyMap<Value>& rows) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(_file, ec);
    auto fail = [&](int rc) {
        error = _db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(rc);
        return existed && IsDamaged(rc) ? OpenResult::Corrupt : OpenResult::Unavailable;
    };

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    _db.reset(raw);
    if (rc != SQLITE_OK) return fail(rc);
    // Another instance may be mid-commit while we start; later writes never wait (a busy frame retries).
    sqlite3_busy_timeout(_db.get(), 250);

    {
        Stmt check;
        if (!Prepare(check, "PRAGMA quick_check")) return fail(sqlite3_errcode(_db.get()));
        rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string verdict = text ? text : "";
        if (verdict != "ok") {
            error = "quick_check: " + verdict;
            return OpenResult::Corrupt;
        }
    }
    if (sqlite3_db_readonly(_db.get(), "main") == 1) {
        error = "the file is read-only";
        return OpenResult::Unavailable;
    }

    // A file made just now holds nothing to lose: its header, log and empty table need not reach the disk
    // before the first checkpoint (a save) syncs them together with the first values.
    if (!existed) {
        rc = sqlite3_exec(_db.get(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    {
        Stmt mode;
        if (!Prepare(mode, "PRAGMA journal_mode=WAL")) return fail(sqlite3_errcode(_db.get()));
        rc = sqlite3_step(mode.get());
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
        if (!text || std::string_view(text) != "wal") {
            error = "cannot switch to WAL mode";
            return OpenResult::Unavailable;
        }
    }
    const char* setup =
        "PRAGMA wal_autocheckpoint=0;"
        "PRAGMA journal_size_limit=1048576;";
    rc = sqlite3_exec(_db.get(), setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_exec(_db.get(), CreateTableSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // NORMAL: commits are written (not synced) to the log, enough against a killed process; checkpoints sync.
    // The checkpoints' fsyncs run on the background thread, not inside a frame's commit.
    rc = sqlite3_exec(_db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    if (!Prepare(_begin, "BEGIN IMMEDIATE") || !Prepare(_commit, "COMMIT") || !Prepare(_rollback, "ROLLBACK") ||
        !Prepare(_upsert,
                 "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value") ||
        !Prepare(_delete, "DELETE FROM kv WHERE key = ?1") || !Prepare(_deleteAll, "DELETE FROM kv"))
        return fail(sqlite3_errcode(_db.get()));

    rows.clear();
    Stmt select;
    if (!Prepare(select, "SELECT key, type, value FROM kv")) return fail(sqlite3_errcode(_db.get()));
    int skipped = 0;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        const int type = sqlite3_column_int(select.get(), 1);
        const int valueType = sqlite3_column_type(select.get(), 2);
        if (type == TypeInt && valueType == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(select.get(), 2);
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                rows.emplace(std::move(key), static_cast<std::int32_t>(v));
                continue;
            }
        } else if (type == TypeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_NULL)) {
            // SQLite stores NaN as NULL.
            const float v = valueType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                     : static_cast<float>(sqlite3_column_double(select.get(), 2));
            rows.emplace(std::move(key), v);
            continue;
        } else if (type == TypeString && valueType == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            rows.emplace(std::move(key),
                         std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2))));
            continue;
        }
        ++skipped;
    }
    if (rc != SQLITE_DONE) return fail(rc);
    if (skipped > 0)
        Debug::LogWarning("KeyValueStore: " + Quote(_file) + " has " + std::to_string(skipped) +
                          " entries of an unknown type; ignored");

    sqlite3_busy_timeout(_db.get(), 0);
    sqlite3_wal_hook(_db.get(), &KeyValueStore::OnWalCommit, this);
    _checkpointer = std::make_unique<Checkpointer>(_file);
    return OpenResult::Ok;
}

bool KeyValueStore::MoveAside() {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = _file;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec) || std::filesystem::exists(aside.string() + "-wal", ec)) continue;
        std::filesystem::rename(_file, aside, ec);
        if (ec) {
            Debug::LogError("KeyValueStore: cannot move " + Quote(_file) + " aside: " + ec.message());
            return false;
        }
        // A stale log would be replayed into the fresh file, so it goes with the damaged one.
        const std::filesystem::path wal = _file.string() + "-wal";
        if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, aside.string() + "-wal", ec);
        std::filesystem::remove(_file.string() + "-shm", ec);
        std::filesystem::remove(_file.string() + "-journal", ec);
        Debug::LogError("KeyValueStore: moved the damaged store to " + Quote(aside) + "; starting empty");
        return true;
    }
    return false;
}

bool KeyValueStore::Prepare(Stmt& stmt, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    stmt.reset(raw);
    return rc == SQLITE_OK && raw != nullptr;
}

void KeyValueStore::CloseDb() {
    _checkpointer.reset();
    for (Stmt* s : {&_begin, &_commit, &_rollback, &_upsert, &_delete, &_deleteAll}) s->reset();
    _db.reset();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _cache.find(key);
    if (it == _cache.end()) return defaultValue;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _cache.find(key);
    if (it == _cache.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _cache.find(key);
    if (it != _cache.end())
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return _cache.find(key) != _cache.end(); }

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void KeyValueStore::Set(std::string_view key, Value value) {
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        _cache.emplace(std::string(key), std::move(value));
    } else {
        // The cache already holds what the file will hold, so an unchanged value costs no write. Floats compare
        // by bits so NaN counts as unchanged and -0 as changed.
        const auto* oldFloat = std::get_if<float>(&it->second);
        const auto* newFloat = std::get_if<float>(&value);
        const bool same = oldFloat && newFloat ? std::bit_cast<std::uint32_t>(*oldFloat) ==
                                                     std::bit_cast<std::uint32_t>(*newFloat)
                                               : it->second == value;
        if (same) return;
        it->second = std::move(value);
    }
    MarkDirty(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = _cache.find(key);
    // Not cached means not in the file either, or already pending deletion.
    if (it == _cache.end()) return;
    _cache.erase(it);
    MarkDirty(key);
}

void KeyValueStore::DeleteAll() {
    _cache.clear();
    _dirty.clear();
    _clearAll = true;
}

void KeyValueStore::MarkDirty(std::string_view key) {
    if (_dirty.find(key) == _dirty.end()) _dirty.emplace(key);
}

void KeyValueStore::EndFrame() {
    if (_dirty.empty() && !_clearAll) return;
    Flush();
}

void KeyValueStore::Save() {
    if (!_db && _retryOpen) Reopen();
    if (!Flush() || !_db) return;
    // Checkpointing syncs the log and the file: from here the values survive a power cut too.
    const int rc = sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Debug::LogError("KeyValueStore: checkpoint of " + Quote(_file) + " failed: " + sqlite3_errmsg(_db.get()));
}

bool KeyValueStore::Flush() {
    if (_dirty.empty() && !_clearAll) return true;
    // Without the file the changes stay pending, for the file if it opens again.
    if (!_db || !WriteDirty()) return false;
    _dirty.clear();
    _clearAll = false;
    return true;
}

bool KeyValueStore::WriteDirty() {
    sqlite3* db = _db.get();
    std::string error;
    auto run = [&](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && error.empty()) error = sqlite3_errmsg(db);
        sqlite3_clear_bindings(stmt);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };

    bool ok = run(_begin.get());
    if (ok && _clearAll) ok = run(_deleteAll.get());
    for (auto key = _dirty.begin(); ok && key != _dirty.end(); ++key) {
        auto it = _cache.find(*key);
        if (it == _cache.end()) {
            sqlite3_stmt* del = _delete.get();
            sqlite3_bind_text(del, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            ok = run(del);
            continue;
        }
        sqlite3_stmt* up = _upsert.get();
        sqlite3_bind_text(up, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
            sqlite3_bind_int(up, 2, TypeInt);
            sqlite3_bind_int(up, 3, *i);
        } else if (const auto* f = std::get_if<float>(&it->second)) {
            sqlite3_bind_int(up, 2, TypeFloat);
            if (std::isnan(*f))
                sqlite3_bind_null(up, 3);
            else
                sqlite3_bind_double(up, 3, static_cast<double>(*f));
        } else {
            const auto& s = std::get<std::string>(it->second);
            sqlite3_bind_int(up, 2, TypeString);
            sqlite3_bind_text(up, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        ok = run(up);
    }
    if (ok) ok = run(_commit.get());

    if (!ok) {
        if (!sqlite3_get_autocommit(db)) run(_rollback.get());
        // A full disk or a lock held elsewhere: keep the changes and retry next frame, reporting once.
        if (!_writeFailing)
            Debug::LogError("KeyValueStore: cannot write " + Quote(_file) + " (" + error + "); will retry");
        _writeFailing = true;
        return false;
    }
    if (_writeFailing) Debug::Log("KeyValueStore: writing " + Quote(_file) + " works again");
    _writeFailing = false;
    return true;
}

}  // namespace engine
