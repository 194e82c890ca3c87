// DataPath.h — where the game keeps what must outlive the process (preferences, saves).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataPath {
public:
    DataPath() = delete;

    static constexpr const char* EnvironmentVariable = "ALIENHUNT_DATA_DIR";

    // First of: the --data-dir value, $ALIENHUNT_DATA_DIR, $XDG_DATA_HOME/alienhunt, $HOME/.local/share/alienhunt.
    // Empty values count as unset, as does a relative $XDG_DATA_HOME. The result is absolute and the folder
    // exists (a failure to create it is logged and the path returned anyway).
    static std::filesystem::path Resolve(std::optional<std::string> cliDataDir);

    // The process-current data folder; Get resolves from the environment if Set was never called.
    static void Set(std::filesystem::path path);
    static const std::filesystem::path& Get();
};

}  // namespace engine
