#include "vendors/devtodev/DevToDevBuildPipelineHelper.h"

#include <system_error>

#include "engine/io/Files.h"

namespace vendors {

bool DevToDevBuildPipelineHelper::CreateProguard(const std::filesystem::path& projectRoot) {
    const std::filesystem::path file = projectRoot / kProguardPath;
    if (!engine::Files::Exists(file)) {
        std::error_code ignored;  // a folder that cannot be made fails the write below, which logs it
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    return engine::Files::WriteAllTextAtomic(file, "-keep class com.devtodev.** { *; }\n-dontwarn com.devtodev.**\n");
}

}  // namespace vendors
