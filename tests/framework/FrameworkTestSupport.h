// FrameworkTestSupport.h — small helpers shared by the framework's tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace frameworktest {

// The framework's own fixture tree (scenes, keyed assets, small templates).
inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(ALIENHUNT_ASSETS_DIR).parent_path() / "tests/framework/fixtures/assets";
}

// Whether the log holds exactly this line at this level.
inline bool HasLine(const engine::Logger& log, engine::LogLevel level, std::string_view text) {
    const auto& entries = log.Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const engine::LogEntry& e) { return e.level == level && e.text == text; });
}

// Every error line, for failure messages.
inline std::string ErrorText(const engine::Logger& log) {
    std::string out;
    for (const auto& e : log.Errors()) out += e.text + "\n";
    return out;
}

}  // namespace frameworktest
