/*
 * Finds the analytics asset through the shared per-type cache and selects the tracker lists for
 * the current platform. The returned lists are a reference into the asset's own vector, so they
 * must not be used after ReleaseInstance.
 */
#include "toolkit/data/AnalyticsSettings.h"

#include <string>

#include "toolkit/data/CachedResource.h"
#include "toolkit/data/SettingsErrors.h"

namespace toolkit {

AnalyticsSettings* AnalyticsSettings::Instance() { return CachedResource<AnalyticsSettings>::Get(kPath); }

void AnalyticsSettings::ReleaseInstance() { CachedResource<AnalyticsSettings>::Release(kPath); }

AnalyticsSettings& AnalyticsSettings::Require() {
    AnalyticsSettings* settings = Instance();
    if (!settings) throw ToolkitSettingsError(std::string(kPath) + ": the settings asset is missing");
    return *settings;
}

const TrackersEnumHolder& AnalyticsSettings::GetTrackersFromCurrentPlatform() const {
    // The scan stops at the first match, so a second entry for the same platform has no effect.
    for (const auto& data : _platformsData.Datas)
        if (data.Platform == CurrentPlatform()) return data.trackersEnumHolder;
    throw ToolkitSettingsError(std::string(kPath) + ": _platformsData has no GooglePlay entry");
}

}  // namespace toolkit
