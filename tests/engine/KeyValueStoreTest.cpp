/*
 * Tests KeyValueStore against real SQLite files in a fresh temporary folder: values, deletes,
 * killed processes, damaged files, failing opens and failing writes. Most tests write through one
 * store, let its scope end so that it closes, and open a second store on the same path to see what
 * reached the file. Faults come from FaultyFileSystem, which becomes SQLite's default file system
 * while it exists and so must be created before the store it should affect. The fixture's logger
 * collects messages so that tests can count how often a problem is reported.
 */
#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::Logger;
using engine::LogLevel;

namespace {

// A file system under SQLite that fails chosen calls with chosen codes, standing in for a full disk, too few file
// descriptors or a failing read. It forwards everything else to the default one.
class FaultyFileSystem {
public:
    enum class Call { Open, Read, Write, ShmMap };

    // Starts from a copy of the default file system, so everything but opening stays as it was.
    // Registering it as the default is what makes the store use it, since the store is given
    // nothing but a path.
    FaultyFileSystem() {
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.zName = "faulty";
        // SQLite allocates this many bytes for each open file. The size covers the wrapper plus
        // the real file system's own handle, which Open places directly behind it.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = &FaultyFileSystem::Open;
        sqlite3_vfs_register(&_vfs, /*makeDflt=*/1);
    }
    // Makes the former default the default again, so later tests run on the plain file system.
    // Stores opened through this object have to be closed by then, because their files still call
    // into it.
    ~FaultyFileSystem() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    // SQLite keeps the address of _vfs, and pAppData points back to this object, so a copy would
    // refer to the wrong one.
    FaultyFileSystem(const FaultyFileSystem&) = delete;
    FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;

    // One fault is active at a time, and a second call replaces the first. The call is stored
    // before the code, so another thread that sees the new code also sees which call it belongs
    // to.
    void Fail(Call call, int rc) {
        _call = call;
        _rc = rc;
    }
    void Heal() { _rc = SQLITE_OK; }

private:
    // The base has to be the first member: SQLite hands back a pointer to it, and Of casts that
    // pointer to the whole File.
    struct File {
        sqlite3_file base;
        FaultyFileSystem* owner;
        sqlite3_file* real;
    };
    static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
    int FaultFor(Call call) const { return _rc != SQLITE_OK && _call == call ? _rc.load() : SQLITE_OK; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FaultyFileSystem*>(vfs->pAppData);
        auto* f = Of(file);
        // SQLite closes a file whose pMethods is set, even after a failed open. Clearing it first
        // means an injected failure leaves nothing to close.
        f->base.pMethods = nullptr;
        if (const int rc = self->FaultFor(Call::Open)) return rc;
        f->owner = self;
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        // Passes the real file system and not the wrapper, because its open function may rely on
        // its own pAppData, which the copy has replaced.
        const int rc = self->_real->xOpen(self->_real, name, f->real, flags, outFlags);
        // Tests the real handle's methods and not rc, since a failed open may still leave a handle
        // that has to be closed. The wrapper takes the same version, so SQLite won't call a method
        // the real file lacks.
        if (f->real->pMethods) f->base.pMethods = &Methods(f->real->pMethods->iVersion);
        return rc;
    }

    // One table per interface version, indexed by the version itself, so versions 1 to 3 use slots
    // 1 to 3 and slot 0 stays unused. The lambdas capture nothing, as they must convert to C
    // function pointers; they find their owner and the real handle through the file they are
    // given.
    static const sqlite3_io_methods& Methods(int version) {
        static sqlite3_io_methods methods[4];
        sqlite3_io_methods& m = methods[version];
        m.iVersion = version;
        m.xClose = [](sqlite3_file* f) { return Of(f)->real->pMethods->xClose(Of(f)->real); };
        m.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
            if (const int rc = Of(f)->owner->FaultFor(Call::Read)) return rc;
            return Of(f)->real->pMethods->xRead(Of(f)->real, p, n, at);
        };
        m.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
            if (const int rc = Of(f)->owner->FaultFor(Call::Write)) return rc;
            return Of(f)->real->pMethods->xWrite(Of(f)->real, p, n, at);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Of(f)->real->pMethods->xTruncate(Of(f)->real, size);
        };
        m.xSync = [](sqlite3_file* f, int flags) { return Of(f)->real->pMethods->xSync(Of(f)->real, flags); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Of(f)->real->pMethods->xFileSize(Of(f)->real, size);
        };
        m.xLock = [](sqlite3_file* f, int level) { return Of(f)->real->pMethods->xLock(Of(f)->real, level); };
        m.xUnlock = [](sqlite3_file* f, int level) { return Of(f)->real->pMethods->xUnlock(Of(f)->real, level); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Of(f)->real->pMethods->xCheckReservedLock(Of(f)->real, out);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Of(f)->real->pMethods->xFileControl(Of(f)->real, op, arg);
        };
        m.xSectorSize = [](sqlite3_file* f) { return Of(f)->real->pMethods->xSectorSize(Of(f)->real); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Of(f)->real->pMethods->xDeviceCharacteristics(Of(f)->real);
        };
        // The shared-memory methods exist from version 2 on and the fetch methods from version 3.
        // Reading them from an older real table would go past its end.
        if (version >= 2) {
            // Maps the index that connections share in write-ahead-log mode, which lets a test
            // fail that step while ordinary reads and writes still work.
            m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                if (const int rc = Of(f)->owner->FaultFor(Call::ShmMap)) return rc;
                return Of(f)->real->pMethods->xShmMap(Of(f)->real, page, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return Of(f)->real->pMethods->xShmLock(Of(f)->real, offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { Of(f)->real->pMethods->xShmBarrier(Of(f)->real); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return Of(f)->real->pMethods->xShmUnmap(Of(f)->real, deleteFlag);
            };
        }
        if (version >= 3) {
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                return Of(f)->real->pMethods->xFetch(Of(f)->real, at, n, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
                return Of(f)->real->pMethods->xUnfetch(Of(f)->real, at, p);
            };
        }
        return m;
    }

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs;
    std::atomic<Call> _call{Call::Open};
    std::atomic<int> _rc{SQLITE_OK};  // the store's checkpoint thread opens files too
};

class KvStoreTest : public ::testing::Test {
protected:
    // Process id, counter and random number together keep folders apart between tests, parallel
    // runs and leftovers of killed runs. The logger is made current here, before a test body can
    // open a store, so messages from opening are collected too.
    KvStoreTest() {
        static int serial = 0;
        _dir = fs::temp_directory_path() /
               ("alienhunt-kv-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" +
                std::to_string(std::random_device{}()));
        fs::create_directories(_dir);
        _log.SetEcho(false);
        Logger::SetCurrent(&_log);
    }
    // Detaches the logger before the member is destroyed, so no later message goes to a dead
    // object. Removal uses the error code overload because a destructor must not throw.
    ~KvStoreTest() override {
        Logger::SetCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }

    fs::path File() const { return _dir / "prefs.db"; }

    // With a negative offset the file is created or cut to nothing and then holds just these
    // bytes. With an offset of zero or more the file must already exist, and the bytes around the
    // written range stay as they are.
    static void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff at = -1) {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out | (at < 0 ? std::ios::trunc : std::ios::openmode{}));
        if (at >= 0) f.seekp(at);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    // Runs body in a child that must end by killing itself (before its locals are destroyed), so no destructor
    // or exit handler can flush for it.
    static void InKilledChild(const std::function<void()>& body) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A body that returns without killing itself reaches _exit(3). The parent then sees a
            // normal exit instead of a signal and fails, so a forgotten raise cannot pass
            // unnoticed.
            body();
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

    fs::path _dir;
    Logger _log;
};

TEST_F(KvStoreTest, ValuesOfEveryTypeSurviveReopen) {
    // The explicit length keeps all three bytes; from the bare literal the string would end at the
    // NUL and be just "a".
    const std::string nul("a\0b", 3);
    const std::string big(200000, 'x');
    const std::string hostile = "'); DROP TABLE kv; --";
    {
        KeyValueStore kv(File());
        kv.SetInt("min", std::numeric_limits<std::int32_t>::min());
        kv.SetInt("max", std::numeric_limits<std::int32_t>::max());
        kv.SetFloat("pi", 3.14159274f);
        kv.SetFloat("negZero", -0.0f);
        kv.SetFloat("inf", -std::numeric_limits<float>::infinity());
        kv.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        kv.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        kv.SetString("empty", "");
        kv.SetString("nul", nul);
        kv.SetString("utf8", "Zürich \xF0\x9F\x91\xBD");
        kv.SetString("big", big);
        kv.SetString(hostile, hostile);
        kv.SetInt("", 7);
        kv.SetInt(nul, 9);
        kv.EndFrame();
        kv.SetInt("unflushed", 5);  // the destructor writes it
    }
    KeyValueStore kv(File());
    EXPECT_TRUE(kv.IsPersistent());
    EXPECT_EQ(kv.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(kv.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(kv.GetFloat("pi"), 3.14159274f);
    // Negative zero equals zero, so a plain comparison would not notice a lost sign. The default
    // 1.0f has a clear sign bit, so a missing key fails here as well.
    EXPECT_TRUE(std::signbit(kv.GetFloat("negZero", 1.0f)));
    EXPECT_EQ(kv.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(kv.GetFloat("nan")));
    EXPECT_EQ(kv.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(kv.HasKey("empty"));
    // The non-empty default tells a stored empty string from a missing key.
    EXPECT_EQ(kv.GetString("empty", "default"), "");
    EXPECT_EQ(kv.GetString("nul"), nul);
    EXPECT_EQ(kv.GetString("utf8"), "Zürich \xF0\x9F\x91\xBD");
    EXPECT_EQ(kv.GetString("big"), big);
    EXPECT_EQ(kv.GetString(hostile), hostile);
    EXPECT_EQ(kv.GetInt(""), 7);
    EXPECT_EQ(kv.GetInt(nul), 9);
    EXPECT_EQ(kv.GetInt(std::string_view("a")), 0) << "a key is not cut at a NUL";
    EXPECT_EQ(kv.GetInt("unflushed"), 5);
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(KvStoreTest, GetterOfAnotherTypeReturnsTheDefault) {
    struct Case {
        const char* stored;
        int intValue;
        float floatValue;
        const char* stringValue;
    };
    KeyValueStore kv(File());
    kv.SetInt("i", 42);
    kv.SetFloat("f", 2.5f);
    // Digits stored as a string must not be read as a number: GetInt on this key returns the
    // default -1, not 17.
    kv.SetString("s", "17");
    kv.SetInt("changed", 1);
    kv.SetString("changed", "now a string");
    kv.EndFrame();
    // Run on the live store and on a reopened one, so the type of a value must hold both in memory
    // and in the file.
    auto check = [](const KeyValueStore& s) {
        for (const Case& c : {Case{"i", 42, -1.0f, "dflt"}, Case{"f", -1, 2.5f, "dflt"}, Case{"s", -1, -1.0f, "17"},
                              Case{"changed", -1, -1.0f, "now a string"}, Case{"missing", -1, -1.0f, "dflt"}}) {
            SCOPED_TRACE(c.stored);
            EXPECT_EQ(s.GetInt(c.stored, -1), c.intValue);
            EXPECT_EQ(s.GetFloat(c.stored, -1.0f), c.floatValue);
            EXPECT_EQ(s.GetString(c.stored, "dflt"), c.stringValue);
        }
    };
    {
        SCOPED_TRACE("live");
        check(kv);
    }
    SCOPED_TRACE("reopened");
    // The first store is still open here, so this one reads what EndFrame committed and not what a
    // destructor wrote.
    check(KeyValueStore(File()));
}

TEST_F(KvStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        KeyValueStore kv(File());
        for (const char* key : {"a", "b", "c", "d"}) kv.SetInt(key, 1);
        kv.EndFrame();
        kv.DeleteKey("a");
        // Deleting a key that was never set must do no harm to the other changes of the same
        // frame.
        kv.DeleteKey("never-set");
        kv.SetInt("b", 2);
        kv.DeleteKey("b");  // set then delete within one frame
        kv.DeleteKey("c");
        kv.SetInt("c", 3);  // delete then set again
        EXPECT_FALSE(kv.HasKey("a"));
        EXPECT_FALSE(kv.HasKey("b"));
        EXPECT_TRUE(kv.HasKey("c"));
        EXPECT_EQ(kv.GetInt("a", -1), -1);
        kv.EndFrame();
    }
    {
        KeyValueStore kv(File());
        EXPECT_FALSE(kv.HasKey("a"));
        EXPECT_FALSE(kv.HasKey("b"));
        EXPECT_EQ(kv.GetInt("c"), 3);
        EXPECT_TRUE(kv.HasKey("d"));
        kv.DeleteAll();
        EXPECT_FALSE(kv.HasKey("c"));
        kv.SetString("after", "clear");  // same frame as DeleteAll: must outlive the clear
        kv.EndFrame();
    }
    KeyValueStore kv(File());
    EXPECT_FALSE(kv.HasKey("c"));
    EXPECT_FALSE(kv.HasKey("d"));
    EXPECT_EQ(kv.GetString("after"), "clear");
}

// The parameter picks how the child writes its changes: false for EndFrame, true for Save.
class KvStoreKillTest : public KvStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KvStoreKillTest, WhatWasWrittenSurvivesAKilledProcess) {
    const bool viaSave = GetParam();
    {
        // Gives the child rows to change, so "gone" is deleted from the file and not merely from
        // memory. The scope closes the store before the fork, as an open SQLite connection must
        // not be carried into a child process.
        KeyValueStore kv(File());
        kv.SetInt("level", 1);
        kv.SetString("gone", "x");
    }
    InKilledChild([&] {
        KeyValueStore kv(File());
        kv.SetInt("level", 12);
        kv.SetFloat("volume", 0.25f);
        kv.DeleteKey("gone");
        if (viaSave)
            kv.Save();
        else
            kv.EndFrame();
        kv.SetInt("late", 1);  // never written: the kill must really skip every flush
        ::raise(SIGKILL);
    });
    KeyValueStore kv(File());
    EXPECT_EQ(kv.GetInt("level"), 12);
    EXPECT_EQ(kv.GetFloat("volume"), 0.25f);
    EXPECT_FALSE(kv.HasKey("gone"));
    EXPECT_FALSE(kv.HasKey("late"));
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(KvStoreTest, LongSessionWithBackgroundCheckpointsSurvivesAKilledProcess) {
    constexpr int frames = 3000;  // several times the log size that starts a checkpoint
    InKilledChild([&] {
        KeyValueStore kv(File());
        for (int frame = 1; frame <= frames; ++frame) {
            kv.SetInt("frame", frame);
            kv.SetString("tag", std::to_string(frame % 7));
            kv.EndFrame();
        }
        ::raise(SIGKILL);
    });
    KeyValueStore kv(File());
    EXPECT_EQ(kv.GetInt("frame"), frames);
    // Both keys are set in the same frame, so the last frame must be there whole: 3000 % 7 is 4,
    // and the tag has to be "4".
    EXPECT_EQ(kv.GetString("tag"), std::to_string(frames % 7));
    EXPECT_TRUE(_log.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Kv, KvStoreKillTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Save" : "EndFrame"; });

TEST_F(KvStoreTest, CorruptFileIsReportedMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string(5000, '\x5a')); }},
        {"damaged table page",
         [](const fs::path& f) {
             {
                 KeyValueStore kv(f);
                 for (int i = 0; i < 400; ++i) kv.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             // The inner scope has closed the store by now, so the rows are in the file and
             // nothing writes over the damage afterwards. The first 4096 bytes, with SQLite's
             // header, stay intact, so the file still looks like a database at first.
             WriteBytes(f, std::string(4096, '\xa5'), 4096);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases damage the same path in the same folder, so the second finds ".corrupt-1"
        // taken and its file must become ".corrupt-2".
        ++n;
        // Drops the messages of the previous case, which name the same database path and could
        // satisfy the checks below.
        _log.Clear();
        c.damage(File());
        const std::string damaged = ReadBytes(File());
        const fs::path aside = File().string() + ".corrupt-" + std::to_string(n);
        {
            KeyValueStore kv(File());
            EXPECT_TRUE(kv.IsPersistent());
            EXPECT_TRUE(_log.Contains(LogLevel::Error, File().string()));
            EXPECT_TRUE(_log.Contains(LogLevel::Error, aside.string()));
            EXPECT_FALSE(kv.HasKey("key1"));
            EXPECT_EQ(ReadBytes(aside), damaged) << "the damaged file is kept as it was";
            kv.SetInt("fresh", n);
        }
        _log.Clear();
        KeyValueStore kv(File());
        EXPECT_EQ(kv.GetInt("fresh"), n);
        EXPECT_TRUE(_log.Errors().empty());
    }
}

// Only SQLite's verdict that a file is damaged moves it aside; every other failure to open it leaves it exactly as
// it was, for the next start to read.
TEST_F(KvStoreTest, OpenFailuresKeepTheFileUnlessItIsDamaged) {
    using Call = FaultyFileSystem::Call;
    struct Case {
        const char* name;
        std::function<void(FaultyFileSystem&, const fs::path&)> fault;
        bool damaged;
    };
    const std::vector<Case> cases = {
        {"too few file descriptors", [](FaultyFileSystem& fs, const fs::path&) { fs.Fail(Call::Open, SQLITE_CANTOPEN); }, false},
        {"out of memory", [](FaultyFileSystem& fs, const fs::path&) { fs.Fail(Call::Open, SQLITE_NOMEM); }, false},
        {"failing read", [](FaultyFileSystem& fs, const fs::path&) { fs.Fail(Call::Read, SQLITE_IOERR_READ); }, false},
        {"full disk: no room for the shared index",
         [](FaultyFileSystem& fs, const fs::path&) { fs.Fail(Call::ShmMap, SQLITE_IOERR_SHMSIZE); }, false},
        {"full disk: writes fail", [](FaultyFileSystem& fs, const fs::path&) { fs.Fail(Call::Write, SQLITE_FULL); }, false},
        {"busy", [](FaultyFileSystem& fs, const fs::path&) { fs.Fail(Call::Open, SQLITE_BUSY); }, false},
        {"not a database", [](FaultyFileSystem&, const fs::path& f) { WriteBytes(f, std::string(5000, '\x5a')); }, true},
        {"malformed page", [](FaultyFileSystem&, const fs::path& f) { WriteBytes(f, std::string(4096, '\xa5'), 4096); },
         true},
    };
    FaultyFileSystem faulty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Empties the folder for each case, so a file moved aside always gets the suffix 1 and no
        // log or index of the previous case is left.
        for (const auto& entry : fs::directory_iterator(_dir)) fs::remove(entry.path(), ec);
        {
            KeyValueStore kv(File());
            kv.SetInt("coins", 1234);
            for (int i = 0; i < 400; ++i) kv.SetString("key" + std::to_string(i), std::string(100, 'v'));
        }
        _log.Clear();
        c.fault(faulty, File());
        // Taken after the fault is set up, so for the damaged cases it holds the damaged bytes
        // that must later be found in the file moved aside.
        const std::string before = ReadBytes(File());
        {
            KeyValueStore kv(File());
            // Some faults may still allow the file to be opened and read. The check therefore
            // fixes no outcome per fault but ties the two together: an undamaged file is read
            // exactly when the store says it is persistent.
            const bool readIt = kv.GetInt("coins", -1) == 1234;
            EXPECT_EQ(readIt, !c.damaged && kv.IsPersistent());
            if (!readIt) {
                kv.SetInt("coins", 0);  // what a fresh start writes
                kv.EndFrame();
                kv.Save();
            }
            // Healed while the store is still alive, so its destructor runs on a working file
            // system. Even then it must not replace the 1234 it never read with the 0 set above,
            // which the reopened store checks.
            faulty.Heal();
            if (!c.damaged) {
                // Compares inside EXPECT_TRUE so that a failure does not print the whole binary
                // file.
                EXPECT_TRUE(ReadBytes(File()) == before) << "nothing is written over a file that could not be read";
            }
            if (!c.damaged && !readIt) {
                EXPECT_EQ(_log.Count(LogLevel::Error), 1) << "said once";
                EXPECT_TRUE(_log.Contains(LogLevel::Error, File().string()));
            }
        }
        const fs::path aside = File().string() + ".corrupt-1";
        EXPECT_EQ(fs::exists(aside), c.damaged);
        KeyValueStore reopened(File());
        if (c.damaged) {
            EXPECT_TRUE(ReadBytes(aside) == before) << "the damaged file is kept as it was";
            // After a damaged file the store starts afresh and persistent, so the 0 set above is
            // what the new file holds.
            EXPECT_EQ(reopened.GetInt("coins", -1), 0);
        } else {
            EXPECT_EQ(reopened.GetInt("coins", -1), 1234);
            EXPECT_EQ(reopened.GetString("key399"), std::string(100, 'v'));
        }
    }
}

// A store that could not open its file tries again at the next save. It then writes what this run set only into
// a file that holds nothing: a file it never read keeps its rows.
TEST_F(KvStoreTest, AFileThatOpensAgainIsWrittenOnlyIfItHoldsNothing) {
    struct Case {
        const char* name;
        bool fileHasRows;
    };
    for (const Case& c : {Case{"no file yet", false}, Case{"a file with progress", true}}) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(_dir)) fs::remove(entry.path(), ec);
        if (c.fileHasRows) {
            KeyValueStore kv(File());
            kv.SetInt("coins", 500);
        }
        _log.Clear();
        // Created after the rows are seeded, so that store closes on the plain file system and
        // only the opening below meets the fault.
        FaultyFileSystem faulty;
        faulty.Fail(FaultyFileSystem::Call::Open, SQLITE_CANTOPEN);
        {
            KeyValueStore kv(File());
            EXPECT_FALSE(kv.IsPersistent());
            kv.SetInt("coins", 7);
            kv.SetString("name", "run");
            kv.Save();  // still failing: quietly stays in memory
            EXPECT_EQ(_log.Count(LogLevel::Error), 1);
            faulty.Heal();
            // The first save after healing opens the file again. Without rows the store adopts it
            // and writes its values; with rows it stays in memory and says so in one warning.
            kv.Save();
            EXPECT_EQ(kv.IsPersistent(), !c.fileHasRows);
            EXPECT_EQ(kv.GetInt("coins"), 7) << "the run goes on with its own values";
            EXPECT_EQ(_log.Count(LogLevel::Warning), c.fileHasRows ? 1 : 0);
        }
        KeyValueStore kv(File());
        EXPECT_EQ(kv.GetInt("coins"), c.fileHasRows ? 500 : 7);
        // An empty name shows that the run's values were not merged into the old file either, so
        // the file is left alone as a whole.
        EXPECT_EQ(kv.GetString("name"), c.fileHasRows ? "" : "run");
    }
}

TEST_F(KvStoreTest, WithoutAnyFileItWorksInMemoryAndLogsOnce) {
    // A plain file stands where a folder is needed, so the path cannot be opened whatever rights
    // the test runs with.
    WriteBytes(_dir / "not-a-folder", "x");
    KeyValueStore kv(_dir / "not-a-folder" / "prefs.db");
    EXPECT_FALSE(kv.IsPersistent());
    EXPECT_EQ(_log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "not-a-folder/prefs.db"));
    for (int frame = 0; frame < 3; ++frame) {
        kv.SetInt("score", frame);
        kv.EndFrame();
    }
    kv.Save();
    EXPECT_EQ(kv.GetInt("score"), 2);
    // Three frames and a save after the first report must add no further error.
    EXPECT_EQ(_log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadBytes(_dir / "not-a-folder"), "x");
}

// A lock held by another writer, or a store opened on a full disk: it keeps its rows and the changes, reports
// once, and writes them all once the file takes writes again.
TEST_F(KvStoreTest, WritesThatFailAreReportedOnceAndRetriedWithoutLosingValues) {
    struct Case {
        const char* name;
        // Decides when the fault begins: before the store opens, or once it is open and has read
        // its rows.
        bool beforeOpen;
        std::function<void()> fail, heal;
    };
    FaultyFileSystem faulty;
    sqlite3* other = nullptr;
    const std::vector<Case> cases = {
        {"another writer holds the lock", false,
         [&] {
             ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
             // Takes SQLite's write lock and holds it until COMMIT, so the store can still read
             // but its own commits fail.
             ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         [&] {
             ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(other);
         }},
        {"opened on a full disk", true, [&] { faulty.Fail(FaultyFileSystem::Call::Write, SQLITE_FULL); },
         [&] { faulty.Heal(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Resets both keys for each case, since the second one starts from the 510 and 41 that
            // the first left behind.
            KeyValueStore kv(File());
            kv.SetInt("coins", 500);
            kv.SetInt("levels", 40);
        }
        _log.Clear();
        if (c.beforeOpen) c.fail();
        {
            KeyValueStore kv(File());
            if (!c.beforeOpen) c.fail();
            EXPECT_TRUE(kv.IsPersistent());
            EXPECT_EQ(kv.GetInt("coins"), 500);
            kv.SetInt("coins", 510);
            kv.EndFrame();
            kv.SetInt("levels", 41);
            kv.EndFrame();
            EXPECT_EQ(_log.Count(LogLevel::Error), 1) << "reported once, not every frame";
            // The keys were set in different frames, so a count of two shows that the first failed
            // change was kept when the second was added.
            EXPECT_EQ(kv.PendingCount(), 2u);
            EXPECT_EQ(kv.GetInt("coins"), 510);
            c.heal();
            // Nothing new is set before this call, so the two kept changes alone must cause the
            // write.
            kv.EndFrame();
            EXPECT_EQ(kv.PendingCount(), 0u);
            EXPECT_EQ(_log.Count(LogLevel::Error), 1);
        }
        KeyValueStore kv(File());
        EXPECT_EQ(kv.GetInt("coins"), 510);
        EXPECT_EQ(kv.GetInt("levels"), 41);
    }
}

// A session that commits every frame, faster than any checkpoint: the log on disk stays bounded, and the file
// holds the values once it is closed.
TEST_F(KvStoreTest, TheLogStaysBoundedHoweverFastFramesCommit) {
    // SQLite puts its write-ahead log next to the database under this suffix.
    const fs::path wal = File().string() + "-wal";
    std::uintmax_t largest = 0;
    {
        KeyValueStore kv(File());
        for (int frame = 1; frame <= 20000; ++frame) {
            kv.SetInt("frame", frame);
            kv.EndFrame();
            std::error_code ec;
            // Samples the size 200 times during the run. If the log is missing, file_size returns
            // the largest possible value, so the bound below fails instead of passing on no data.
            if (frame % 100 == 0) largest = std::max(largest, fs::file_size(wal, ec));
        }
    }
    // The limit is 16 * 1,048,576 = 16,777,216 bytes, about a fifth of what an unchecked log would
    // reach.
    EXPECT_LT(largest, 16u << 20) << "20,000 commits of one page each would be 80 MB";
    KeyValueStore kv(File());
    EXPECT_EQ(kv.GetInt("frame"), 20000);
    EXPECT_TRUE(_log.Errors().empty());
}

}  // namespace
