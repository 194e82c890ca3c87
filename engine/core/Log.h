// Log.h — the engine log: what the game writes with Debug::Log and friends.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Keeps lines verbatim (colour mark-up included), echoes them to stderr unless told not to, and tells
// listeners (an in-game log mirror, a test). A new logger keeps every line; one with a keep limit holds only
// the newest lines (at least the limit, at most twice it), so a long run does not grow with its log.
class Logger {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static constexpr std::size_t KeepAll = static_cast<std::size_t>(-1);

    void Write(LogLevel level, std::string_view text);

    void SetEcho(bool echo) { _echo = echo; }
    void SetKeep(bool keep) { _keepLimit = keep ? KeepAll : 0; }
    void SetKeepLimit(std::size_t lines) { _keepLimit = lines; }
    std::size_t KeepLimit() const { return _keepLimit; }

    const std::vector<LogEntry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    // Errors and exceptions: what a clean run must not have.
    std::vector<LogEntry> Errors() const;

    int AddListener(Listener listener);
    void RemoveListener(int id);

    // The logger of the running game; a process-wide fallback that echoes to stderr when none is running.
    static Logger& Current();
    static void SetCurrent(Logger* logger);

private:
    std::vector<LogEntry> _entries;
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextListener = 1;
    bool _echo = true;
    std::size_t _keepLimit = KeepAll;
};

struct Debug {
    static void Log(std::string_view text) { Logger::Current().Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Logger::Current().Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Logger::Current().Write(LogLevel::Error, text); }
    static void LogException(const std::exception& e) { Logger::Current().Write(LogLevel::Exception, e.what()); }
    // For catch (...) blocks: logs the exception in flight, whatever its type.
    static void LogCurrentException(std::string_view context = {});
};

const char* ToString(LogLevel level);

}  // namespace engine
