// ConstData.h — paths the toolkit's export tool works with; nothing at run time uses them.
#pragma once

#include <array>
#include <string>

namespace toolkit {

class ConstData {
public:
    static constexpr const char* CONFIGS_PATH = "Assets/Resources/ToolkitDataFiles";
    static constexpr const char* TOOLKIT_PATH = "Assets/TorvexToolKit";
    static constexpr const char* ENCRYPTED_KEYS_PATH = "Assets/EncryptedKeys.asset";
    static constexpr const char* BUILD_COMMAND_PATH = "Assets/Editor/BuildCommand.cs";

    static std::array<std::string, 4> GetAllFilesToExportTorvexToolkit() {
        return {TOOLKIT_PATH, CONFIGS_PATH, ENCRYPTED_KEYS_PATH, BUILD_COMMAND_PATH};
    }
};

}  // namespace toolkit
