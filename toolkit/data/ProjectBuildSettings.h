// ProjectBuildSettings.h — a place for build-time settings; it holds none.
#pragma once

namespace toolkit {

class ProjectBuildSettings {
public:
    ProjectBuildSettings() = default;
};

}  // namespace toolkit
