/*
 * Picks one folder for lasting data, makes its path absolute, creates it and keeps it for the
 * process. Choose walks the candidates in order of precedence, and Prepare normalises and creates
 * the winner. Resolve only returns its result: the folder Get hands out is set by Set, or by Get
 * itself when none is held.
 */
#include "engine/io/DataPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> HomeFolder() {
    if (auto home = Env("HOME")) return home;
    // A service or a stripped environment may have no HOME; the password database still knows.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with found still null, so both are checked.
    // pw_dir points into buffer, hence the copy into a string before buffer goes away.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return std::string(found->pw_dir);
    return std::nullopt;
}

std::filesystem::path Choose(std::string_view cliDataDir) {
    if (!cliDataDir.empty()) return cliDataDir;
    if (auto dir = Env(DataPath::EnvironmentVariable)) return *dir;
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "alienhunt";
    if (auto home = HomeFolder()) return std::filesystem::path(*home) / ".local" / "share" / "alienhunt";
    Debug::LogWarning("DataPath: no home folder; keeping data in the working folder");
    return "alienhunt-data";
}

std::filesystem::path& Current() {
    static std::filesystem::path current;
    return current;
}

std::filesystem::path Prepare(std::filesystem::path path) {
    std::error_code ec;
    // Absolute now, so a later change of working folder cannot move the data.
    auto absolute = std::filesystem::absolute(path, ec);
    if (!ec) path = absolute.lexically_normal();
    if (path.filename().empty() && path.has_relative_path()) path = path.parent_path();  // "a/b/" -> "a/b"
    std::filesystem::create_directories(path, ec);
    if (ec) Debug::LogError("DataPath: cannot create '" + path.string() + "': " + ec.message());
    return path;
}

}  // namespace

std::filesystem::path DataPath::Resolve(std::optional<std::string> cliDataDir) {
    return Prepare(Choose(cliDataDir ? std::string_view(*cliDataDir) : std::string_view()));
}

void DataPath::Set(std::filesystem::path path) { Current() = Prepare(std::move(path)); }

const std::filesystem::path& DataPath::Get() {
    // An empty path means no folder is held yet. Once one is, later changes to the environment
    // have no effect here.
    if (Current().empty()) Current() = Prepare(Choose({}));
    return Current();
}

}  // namespace engine
