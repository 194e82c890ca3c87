// KeyValueStore.h — the player's preference store: typed values in one SQLite file, read from memory.
//
// Every Get is a hash lookup in the cache. Sets only mark the key dirty; EndFrame (called once a frame by
// the runtime) and Save write all dirty keys in one transaction. The file is in WAL mode with
// synchronous=NORMAL: a commit has reached the OS when EndFrame returns, so it survives the process being
// killed; Save also checkpoints (with fsync, unless a checkpoint is already running), so what Save wrote
// survives a power cut as well. Between saves the log is checkpointed on a background thread with its own
// connection, so those fsyncs never stall a frame; only when commits outrun it for long (frames stepped as fast
// as they run) does a commit checkpoint the log itself, so it stays bounded.
// A file that SQLite finds damaged (not a database, malformed, a failing quick_check) is logged, moved aside as
// "<name>.corrupt-<n>" and replaced by an empty store. Any other failure to open it (a full disk, too few file
// descriptors, a lock, a failing read) leaves the file untouched: the store runs in memory, says so once and
// tries the file again at the next Save (and when it closes). What this run set is then written only if the
// file turns out to be empty: a file this run could not read is never written over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A getter of another type than the one stored returns the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes what is dirty and checkpoints the log, so the file alone holds everything.
    void Save();
    // Writes what is dirty; nothing to do costs one branch.
    void EndFrame();

    const std::filesystem::path& File() const { return _file; }
    // False while no file is open and values last only as long as the process.
    bool IsPersistent() const { return _db != nullptr; }
    // Keys set or deleted since the last successful write (kept while the store runs in memory).
    std::size_t PendingCount() const { return _dirty.size() + (_clearAll ? 1 : 0); }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, DbClose>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

    enum class OpenResult { Ok, Corrupt, Unavailable };
    class Checkpointer;

    void Open();
    void Reopen();
    OpenResult TryOpen(std::string& error, KeyMap<Value>& rows);
    bool MoveAside();
    bool Prepare(Stmt& stmt, const char* sql);
    bool Flush();
    bool WriteDirty();
    void MarkDirty(std::string_view key);
    void Set(std::string_view key, Value value);
    void CloseDb();
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);

    std::filesystem::path _file;
    KeyMap<Value> _cache;
    KeySet _dirty;
    bool _clearAll = false;
    bool _writeFailing = false;
    bool _retryOpen = false;  // the file could not be opened for a reason that may pass

    std::unique_ptr<Checkpointer> _checkpointer;
    Db _db;
    Stmt _begin, _commit, _rollback, _upsert, _delete, _deleteAll;
};

}  // namespace engine
