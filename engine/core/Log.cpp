/*
 * Keeps log lines, echoes them to stderr and hands them to listeners, in that order within Write.
 * Debug's calls go to the logger set as current, or to a fallback that echoes but keeps nothing.
 * The queries scan only kept entries, so trimmed lines no longer count.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
Logger* g_current = nullptr;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    return "?";
}

void Logger::Write(LogLevel level, std::string_view text) {
    // With a limit of 100, a write that finds 200 entries cuts them to the newest 99 and adds its
    // own, leaving 100.
    if (_keepLimit > 0) {
        // Trimmed in batches, so keeping a bounded log costs one move per line on average.
        if (_keepLimit != KeepAll && _entries.size() >= 2 * _keepLimit)
            _entries.erase(_entries.begin(), _entries.end() - static_cast<std::ptrdiff_t>(_keepLimit - 1));
        _entries.push_back({level, std::string(text)});
    }
    if (_echo) {
        if (level == LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        else
            std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    if (_listeners.empty()) return;
    std::string copy(text);
    // A listener removed during the pass still gets this line, and one added during it waits for
    // the next.
    auto snapshot = _listeners;  // a listener may remove itself
    for (auto& [id, listener] : snapshot) listener(level, copy);
}

bool Logger::Contains(std::string_view fragment) const {
    for (const auto& e : _entries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Logger::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& e : _entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

int Logger::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : _entries) n += e.level == level;
    return n;
}

std::vector<LogEntry> Logger::Errors() const {
    std::vector<LogEntry> out;
    for (const auto& e : _entries)
        if (e.level == LogLevel::Error || e.level == LogLevel::Exception) out.push_back(e);
    return out;
}

int Logger::AddListener(Listener listener) {
    _listeners.emplace_back(_nextListener, std::move(listener));
    // Ids start at 1 and are not reused after a removal.
    return _nextListener++;
}

void Logger::RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& p) { return p.first == id; });
}

Logger& Logger::Current() {
    if (g_current) return *g_current;
    // Built on the first call made without a current logger, then shared for the rest of the
    // process.
    static Logger fallback = [] {
        Logger l;
        l.SetKeep(false);
        return l;
    }();
    return fallback;
}

void Logger::SetCurrent(Logger* logger) { g_current = logger; }

void Debug::LogCurrentException(std::string_view context) {
    std::string prefix(context);
    if (!prefix.empty()) prefix += ": ";
    // Rethrowing recovers the exception's type. This needs an exception in flight: outside a catch
    // block, a bare throw ends the process.
    try {
        throw;
    } catch (const std::exception& e) {
        Logger::Current().Write(LogLevel::Exception, prefix + e.what());
    } catch (...) {
        Logger::Current().Write(LogLevel::Exception, prefix + "unknown exception");
    }
}

}  // namespace engine
