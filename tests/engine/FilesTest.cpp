/*
 * Tests file access and the choice of the data folder against a real temporary directory. Each
 * test gets its own folder and a logger installed as the current one, so it can check both what is
 * on disk and what was reported. Hooks around the rename let tests fail or kill a write at a
 * chosen point. The data path tests build on the same fixture and also change environment
 * variables and the working directory, which they put back afterwards.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/DataPath.h"

namespace fs = std::filesystem;
using engine::DataPath;
using engine::Files;
using engine::Logger;
using engine::LogLevel;

namespace {

class FilesTest : public ::testing::Test {
protected:
    FilesTest() {
        // Together with the process id and a random number this keeps folder names apart, both
        // within one run and between test processes running at once.
        static int serial = 0;
        _dir = fs::temp_directory_path() /
               ("alienhunt-files-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + "-" +
                std::to_string(std::random_device{}()));
        fs::create_directories(_dir);
        _log.SetEcho(false);
        // From here on errors and warnings land in _log, where the tests read them.
        Logger::SetCurrent(&_log);
    }
    ~FilesTest() override {
        // The hooks are static and may hold references to locals of the finished test, so they are
        // cleared before another test writes a file.
        Files::SetBeforeRenameHook({});
        Files::SetAfterRenameHook({});
        // Must happen before _log is destroyed, or the current logger would point to a dead
        // object.
        Logger::SetCurrent(nullptr);
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        fs::remove_all(_dir, ec);
    }

    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(_dir)) names.push_back(e.path().filename().string());
        // Directory iteration has no defined order; sorting makes the result comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path _dir;
    Logger _log;
};

TEST_F(FilesTest, WriteThenReadGivesTheSameBytesAndLeavesNoTemporaryFile) {
    const fs::path file = _dir / "save.json";
    std::string binary;
    // 76,800 bytes, with every byte value 300 times, including zero bytes and line ends, so any
    // text conversion or stop at a zero would show.
    for (int i = 0; i < 256 * 300; ++i) binary.push_back(static_cast<char>(i));
    // The three texts go to the same file in turn, so the last pass also shows that an empty write
    // replaces longer content and reads back as an empty string, not as nullopt.
    for (const std::string& text : {std::string("first"), binary, std::string()}) {
        ASSERT_TRUE(Files::WriteAllTextAtomic(file, text));
        EXPECT_EQ(Files::ReadAllText(file), text);
    }
    EXPECT_EQ(Listing(), std::vector<std::string>{"save.json"});
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(FilesTest, ReadOfMissingFileIsQuietButOtherFailuresAreLogged) {
    EXPECT_EQ(Files::ReadAllText(_dir / "missing"), std::nullopt);
    EXPECT_TRUE(_log.Errors().empty());
    // A folder exists but cannot be read as a file, so unlike a missing file this is logged.
    EXPECT_EQ(Files::ReadAllText(_dir), std::nullopt);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, _dir.string()));
}

TEST_F(FilesTest, FailedWriteLogsAndLeavesNothing) {
    // The parent folder does not exist, and the write does not create it.
    const fs::path file = _dir / "no-such-folder" / "save.json";
    EXPECT_FALSE(Files::WriteAllTextAtomic(file, "x"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, file.string()));
    EXPECT_EQ(Listing(), std::vector<std::string>{});
}

TEST_F(FilesTest, WriteInterruptedBeforeRenameKeepsTheOldFile) {
    const fs::path file = _dir / "save.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "old"));
    fs::path seen;
    // Runs when the temporary file is complete but the target is still untouched. The exception
    // stops the write there; the writer catches it, cleans up, logs its text and returns false.
    Files::SetBeforeRenameHook([&](const fs::path& temporary) {
        seen = temporary;
        EXPECT_EQ(temporary.parent_path(), _dir) << "the rename must stay within one file system";
        EXPECT_EQ(Files::ReadAllText(temporary), "new content") << "written in full before the rename";
        throw std::runtime_error("simulated crash");
    });
    EXPECT_FALSE(Files::WriteAllTextAtomic(file, "new content"));
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(Files::ReadAllText(file), "old");
    EXPECT_EQ(Listing(), std::vector<std::string>{"save.json"}) << "the temporary file is removed";
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "simulated crash"));
}

TEST_F(FilesTest, ProcessKilledBeforeRenameKeepsTheOldFile) {
    const fs::path file = _dir / "save.json";
    // Both contents are large and differ in length and letter, so a torn or mixed file could not
    // pass for either of them.
    const std::string old(100000, 'o');
    const std::string replacement(300000, 'n');
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, old));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // SIGKILL cannot be caught, so the child dies without any cleanup. Set after the fork, the
        // hook exists only in the child.
        Files::SetBeforeRenameHook([](const fs::path&) { ::raise(SIGKILL); });
        Files::WriteAllTextAtomic(file, replacement);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // If the hook had not run, the child would reach _exit(3) and count as exited, not signaled,
    // and the test would stop here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(Files::ReadAllText(file), old);
    // A crash may leave the temporary file behind, but never a partial target.
    for (const std::string& name : Listing()) {
        if (name == "save.json") continue;
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(name.rfind(".save.json.tmp-", 0), 0u) << name;
        EXPECT_EQ(Files::ReadAllText(_dir / name), replacement);
    }
}

// Killed writers leave temporaries; the next write of the same file removes those whose writer is gone, and a
// temporary name left by an earlier process with this pid does not stop the write.
TEST_F(FilesTest, TheNextWriteRemovesTemporariesOfKilledWriters) {
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    // Waiting reaps the child. Until then its pid would still exist as a zombie, and its
    // temporaries could seem to have a living writer.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string self = std::to_string(::getpid());
    // Two carry this process's own pid with low numbers, names the writer might choose itself; the
    // third belongs to the child that has just ended.
    const std::vector<std::string> stale = {".save.json.tmp-" + self + "-0", ".save.json.tmp-" + self + "-1",
                                            ".save.json.tmp-" + std::to_string(gone) + "-7"};
    // Each is kept for a different reason: a living writer, another target file, and a name that
    // is not a temporary at all.
    const std::vector<std::string> kept = {".save.json.tmp-1-3",  // pid 1 is alive: maybe mid-write
                                           ".other.json.tmp-" + self + "-0", "save.json.bak"};
    for (const auto& name : stale) std::ofstream(_dir / name) << "torn";
    for (const auto& name : kept) std::ofstream(_dir / name) << "keep";

    ASSERT_TRUE(Files::WriteAllTextAtomic(_dir / "save.json", "new"));
    std::vector<std::string> expected = kept;
    expected.push_back("save.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(), expected);
    EXPECT_EQ(Files::ReadAllText(_dir / "save.json"), "new");
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(FilesTest, AFailedFolderSyncAfterTheRenameIsAWarningNotAFailedWrite) {
    const fs::path file = _dir / "save.json";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "old"));
    // At this point the rename has replaced the target, so the new content is in place. Reporting
    // failure would be wrong, hence true and a warning.
    Files::SetAfterRenameHook([](const fs::path&) { throw std::runtime_error("fsync failed"); });
    EXPECT_TRUE(Files::WriteAllTextAtomic(file, "new"));
    EXPECT_EQ(Files::ReadAllText(file), "new");
    EXPECT_TRUE(_log.Errors().empty());
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "could not sync its folder"));
    EXPECT_EQ(Listing(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, RewriteKeepsThePermissionsOfTheFile) {
    const fs::path file = _dir / "secret";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "a"));
    // The write replaces the file by a new one, so the mode has to be carried over to it;
    // otherwise a private file could become readable by others.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "b"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, ExistsAndDelete) {
    const fs::path file = _dir / "f";
    ASSERT_TRUE(Files::WriteAllTextAtomic(file, "x"));
    fs::create_directory(_dir / "folder");

    EXPECT_TRUE(Files::Exists(file));
    // Exists answers for files only; a folder of that name gives false.
    EXPECT_FALSE(Files::Exists(_dir / "folder"));
    EXPECT_FALSE(Files::Exists(_dir / "missing"));

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    // False means that nothing was deleted, whether the file was missing or the deletion failed.
    // Only the second case is logged.
    EXPECT_FALSE(Files::Delete(file));
    EXPECT_TRUE(_log.Errors().empty()) << "deleting what is not there is not an error";
    EXPECT_FALSE(Files::Delete(_dir / "folder"));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "folder"));
    EXPECT_TRUE(fs::is_directory(_dir / "folder"));
}

// Environment and working directory belong to the whole process, so each test saves them first and
// restores them at the end.
class DataPathTest : public FilesTest {
protected:
    static constexpr const char* Vars[] = {"ALIENHUNT_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    DataPathTest() {
        for (const char* v : Vars) {
            // getenv gives null for an unset variable, kept as nullopt to tell it from one that is
            // set but empty.
            const char* value = std::getenv(v);
            _saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        _cwd = fs::current_path();
    }
    ~DataPathTest() override {
        // Entries of _saved are in the order of Vars, so the index pairs them. This destructor
        // runs before the base one, so the working directory has moved back before the temporary
        // folder is removed.
        for (std::size_t i = 0; i < std::size(Vars); ++i)
            _saved[i] ? ::setenv(Vars[i], _saved[i]->c_str(), 1) : ::unsetenv(Vars[i]);
        fs::current_path(_cwd);
    }

    static void SetEnv(const char* name, const std::optional<std::string>& value) {
        // nullopt unsets the variable, while an empty string sets it to empty. The cases below
        // need both.
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }

    std::vector<std::optional<std::string>> _saved;
    fs::path _cwd;
};

TEST_F(DataPathTest, ResolvePrecedence) {
    struct Case {
        const char* name;
        std::optional<std::string> cli, env, xdg, home;
        std::string expected;  // relative to the test folder
    };
    const std::string d = _dir.string();
    const std::vector<Case> cases = {
        {"cli wins", d + "/cli", d + "/env", d + "/xdg", d + "/home", "cli"},
        {"cli with trailing slash", d + "/cli2/", d + "/env", d + "/xdg", d + "/home", "cli2"},
        {"relative cli is made absolute", "rel/data", d + "/env", std::nullopt, d + "/home", "rel/data"},
        {"empty cli falls through", "", d + "/env", d + "/xdg", d + "/home", "env"},
        {"env", std::nullopt, d + "/env", d + "/xdg", d + "/home", "env"},
        {"empty env falls through", std::nullopt, "", d + "/xdg", d + "/home", "xdg/alienhunt"},
        {"xdg", std::nullopt, std::nullopt, d + "/xdg", d + "/home", "xdg/alienhunt"},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "xdg", d + "/home", "home/.local/share/alienhunt"},
        {"home", std::nullopt, std::nullopt, std::nullopt, d + "/home", "home/.local/share/alienhunt"},
    };
    // Makes the relative path "rel/data" resolve to a place inside the test folder.
    fs::current_path(_dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetEnv("ALIENHUNT_DATA_DIR", c.env);
        SetEnv("XDG_DATA_HOME", c.xdg);
        SetEnv("HOME", c.home);
        const fs::path resolved = DataPath::Resolve(c.cli);
        // A path from the command line or the first variable is used as it is, whereas the XDG and
        // home paths get subfolders appended. Paths compare by their parts, so "cli2/" would
        // differ from "cli2" if the trailing slash were kept.
        EXPECT_EQ(resolved, _dir / c.expected);
        EXPECT_TRUE(fs::is_directory(resolved)) << "created on first use";
    }
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(DataPathTest, SetMakesTheFolderCurrent) {
    // Set creates the folder too, so callers of Get can write there at once.
    DataPath::Set(_dir / "current");
    EXPECT_EQ(DataPath::Get(), _dir / "current");
    EXPECT_TRUE(fs::is_directory(_dir / "current"));
}

}  // namespace
