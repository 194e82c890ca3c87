// AnalyticsSettings.h — "ToolkitDataFiles/AnalyticsSettings": per store platform, which trackers each kind of
// analytics event goes to. The current platform is always GooglePlay.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/analytics/TrackersEnumHolder.h"

namespace toolkit {

class AnalyticsSettings final : public engine::DataAsset {
public:
    static constexpr const char* kPath = "ToolkitDataFiles/AnalyticsSettings";

    enum class Platform { Amazon = 0, GooglePlay = 1, IOS = 2 };

    struct Data {
        AnalyticsSettings::Platform Platform = AnalyticsSettings::Platform::Amazon;
        TrackersEnumHolder trackersEnumHolder;
        static void Describe(engine::TypeBuilder<Data>& b) {
            b.Name("toolkit::AnalyticsSettings::Data")
                .Field("Platform", &Data::Platform)
                .Field("trackersEnumHolder", &Data::trackersEnumHolder);
        }
    };
    struct PlatformsData {
        std::vector<Data> Datas;
        static void Describe(engine::TypeBuilder<PlatformsData>& b) {
            b.Name("toolkit::AnalyticsSettings::PlatformsData").Field("Datas", &PlatformsData::Datas);
        }
    };

    static AnalyticsSettings* Instance();
    static void ReleaseInstance();
    // Instance(), or ToolkitSettingsError when the asset is missing.
    static AnalyticsSettings& Require();

    static Platform CurrentPlatform() { return Platform::GooglePlay; }
    // The lists of the first GooglePlay entry; ToolkitSettingsError when there is none.
    const TrackersEnumHolder& GetTrackersFromCurrentPlatform() const;

    PlatformsData& platformsData() { return _platformsData; }

    static void Describe(engine::TypeBuilder<AnalyticsSettings>& b) {
        b.Name("toolkit::AnalyticsSettings").Field("_platformsData", &AnalyticsSettings::_platformsData);
    }

private:
    PlatformsData _platformsData;
};

}  // namespace toolkit
