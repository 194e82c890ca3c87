// AnalyticsImplementationFactory.h — builds the tracker lists from the analytics settings: a tracker of the
// registry joins a list for each id whose member name occurs in the tracker's registered type name
// ("toolkit::DummyEventTracker"); a list that matches nothing gets a DummyEventTracker of its own. The registry is
// per runtime and nothing fills it, so every list holds one DummyEventTracker.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/analytics/AnalyticsTrackersHolder.h"
#include "toolkit/analytics/TrackersEnum.h"
#include "toolkit/data/AnalyticsSettings.h"

namespace toolkit {

class AnalyticsImplementationFactory {
public:
    using Trackers = std::vector<std::shared_ptr<ITracker>>;

    static Trackers& TrackersImplementations();
    // ToolkitSettingsError when the settings have no GooglePlay entry.
    static std::shared_ptr<AnalyticsTrackersHolder> CreateTrackersList(const AnalyticsSettings& settings);
    static Trackers CreateTrackersFromSettings(const std::vector<TrackersEnum>& trackersEnums,
                                               const Trackers& trackersImplementations);
};

}  // namespace toolkit
