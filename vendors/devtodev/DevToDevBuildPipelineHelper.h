// DevToDevBuildPipelineHelper.h — a build-time step: writes the Android keep rules the analytics SDK's classes
// need. Nothing in the game calls it.
#pragma once

#include <filesystem>

namespace vendors {

class DevToDevBuildPipelineHelper {
public:
    DevToDevBuildPipelineHelper() = delete;

    static constexpr const char* kProguardPath = "Assets/Plugins/Android/proguard-user.txt";

    // Writes `projectRoot`/Assets/Plugins/Android/proguard-user.txt (making its folder when the file is missing),
    // replacing any content, through a crash-safe write. False (logged) when the file could not be written.
    static bool CreateProguard(const std::filesystem::path& projectRoot);
};

}  // namespace vendors
