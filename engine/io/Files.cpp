#include "engine/io/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <random>

#include "engine/core/Log.h"

namespace engine {

namespace {

Files::BeforeRenameHook& Hook() {
    static Files::BeforeRenameHook hook;
    return hook;
}

Files::BeforeRenameHook& AfterRenameHook() {
    static Files::BeforeRenameHook hook;
    return hook;
}

// Joined by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

std::string Describe(const std::filesystem::path& path, int err) {
    return Join({"'", path.native(), "': ", std::strerror(err)});
}

// Closes on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    // close() can report a deferred write error, so writers check it.
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT) Debug::LogError("Files: cannot open " + Describe(path, errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) == 0 && S_ISDIR(st.st_mode)) {
        Debug::LogError("Files: cannot read " + Describe(path, EISDIR));
        return std::nullopt;
    }
    std::string text;
    if (st.st_size > 0) text.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the end rather than trusting the size: the file may grow, and /proc files report 0.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Debug::LogError("Files: cannot read " + Describe(path, errno));
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

namespace {

// ".NAME.tmp-": what every temporary of NAME starts with; the writer's pid and a random number follow.
std::string TemporaryPrefix(const std::filesystem::path& path) {
    return Join({".", path.filename().native(), ".tmp-"});
}

std::string TemporaryName(const std::string& prefix) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[17];
    auto [end, ec] = std::to_chars(suffix, suffix + sizeof suffix, random(), 16);
    return Join({prefix, std::to_string(::getpid()), "-", std::string_view(suffix, static_cast<std::size_t>(end - suffix))});
}

// A temporary whose writer is gone was left by a process killed mid-write. One of this process is left over
// too: its write of this file has ended (a process writes one file from one thread at a time), or its pid
// belonged to a killed process before.
bool IsStale(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc() || end == name.data() || pid <= 0) return true;  // not one of ours, yet named so
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir))
        if (IsStale(entry->d_name, prefix)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    ::closedir(dir);
}

// An unnamed file in `folder` where the file system has them (nothing is left if the process dies before it is
// named), else a new named one. `named` is set once the file has a name.
int CreateTemporary(const std::filesystem::path& folder, const std::string& prefix, std::filesystem::path& named) {
#ifdef O_TMPFILE
    // It is named later through /proc, so without /proc it takes a name at once.
    static const bool canName = ::access("/proc/self/fd", X_OK) == 0;
    if (canName) {
        const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = folder / TemporaryName(prefix);
        const int fd = ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) named.clear();
            return fd;
        }
    }
    named.clear();
    errno = EEXIST;
    return -1;
}

// Gives an unnamed temporary file its name; a name already taken is passed over.
bool NameTemporary(int fd, const std::filesystem::path& folder, const std::string& prefix,
                   std::filesystem::path& named) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = folder / TemporaryName(prefix);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    named.clear();
    return false;
}

}  // namespace

bool Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = TemporaryPrefix(path);
    RemoveStaleTemporaries(folder, prefix);

    std::filesystem::path temporary;  // empty while the file has no name
    auto fail = [&](const std::string& what, int err) {
        if (!temporary.empty()) ::unlink(temporary.c_str());
        Debug::LogError("Files: cannot write " + Describe(path, err) + " (" + what + ")");
        return false;
    };

    Fd fd(CreateTemporary(folder, prefix, temporary));
    if (fd.Get() < 0) return fail("create temporary file", errno);
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.Get(), old.st_mode & 07777);
    if (!WriteAll(fd.Get(), text)) return fail("write", errno);
    if (::fsync(fd.Get()) != 0) return fail("fsync", errno);
    if (temporary.empty() && !NameTemporary(fd.Get(), folder, prefix, temporary))
        return fail("name temporary file", errno);
    if (!fd.Close()) return fail("close", errno);

    auto runHook = [&](const BeforeRenameHook& hook, std::string& error) {
        if (!hook) return true;
        try {
            hook(temporary);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown error";
        }
        return false;
    };
    std::string error;
    if (!runHook(Hook(), error)) {
        ::unlink(temporary.c_str());
        Debug::LogError("Files: write of '" + path.string() + "' interrupted: " + error);
        return false;
    }

    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename", errno);

    // The new content is in place. Without the folder sync the rename itself may not survive a power cut, but
    // the write has happened, so a failed sync is a warning, not a failed write.
    int syncError = 0;
    if (!runHook(AfterRenameHook(), error)) {
        syncError = EIO;
    } else {
        Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) syncError = errno;
    }
    if (syncError != 0)
        Debug::LogWarning("Files: wrote " + Describe(path, syncError) +
                          " but could not sync its folder; the rename may not survive a power cut");
    return true;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) Debug::LogError("Files: cannot delete " + Describe(path, errno));
    return false;
}

void Files::SetBeforeRenameHook(BeforeRenameHook hook) { Hook() = std::move(hook); }
void Files::SetAfterRenameHook(BeforeRenameHook hook) { AfterRenameHook() = std::move(hook); }

}  // namespace engine
