#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "engine/core/Log.h"

namespace engine {

namespace {

Files::BeforeRenameHook& Hook() {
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

bool Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::filesystem::path temporary =
        folder / Join({".", path.filename().native(), ".tmp-", std::to_string(::getpid()), "-",
                       std::to_string(counter.fetch_add(1))});

    auto fail = [&](const std::string& what, int err) {
        ::unlink(temporary.c_str());
        Debug::LogError("Files: cannot write " + Describe(path, err) + " (" + what + ")");
        return false;
    };

    Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.Get() < 0) return fail("create temporary file", errno);
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.Get(), old.st_mode & 07777);
    if (!WriteAll(fd.Get(), text)) return fail("write", errno);
    if (::fsync(fd.Get()) != 0) return fail("fsync", errno);
    if (!fd.Close()) return fail("close", errno);

    if (Hook()) {
        try {
            Hook()(temporary);
        } catch (const std::exception& e) {
            ::unlink(temporary.c_str());
            Debug::LogError("Files: write of '" + path.string() + "' interrupted: " + e.what());
            return false;
        } catch (...) {
            ::unlink(temporary.c_str());
            Debug::LogError("Files: write of '" + path.string() + "' interrupted");
            return false;
        }
    }

    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename", errno);

    // Without this the rename itself may not survive a power cut.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
        Debug::LogError("Files: wrote " + Describe(path, errno) + " but could not sync its folder");
        return false;
    }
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

}  // namespace engine
