#include "vendors/gameanalytics/GameAnalyticsTrackers.h"

namespace vendors {

GALevelTracker::Fields GALevelTracker::LevelFields(const toolkit::DesignEvent& designEvent) {
    Fields fields;
    for (const auto& [key, value] : designEvent.Values()) fields.Set(key, std::any(value));
    return fields;
}

void GALevelStartTracker::TrackEvent(const toolkit::DesignEvent& designEvent) {
    [[maybe_unused]] const Fields fields = LevelFields(designEvent);
    // Vendor step: the vendor's level-start progression event, with `fields`.
}

void GALevelFinishTracker::TrackEvent(const toolkit::DesignEvent& designEvent) {
    [[maybe_unused]] const Fields fields = LevelFields(designEvent);
    // Vendor step: the vendor's level-complete progression event, with `fields`.
}

void GALevelFailTracker::TrackEvent(const toolkit::DesignEvent& designEvent) {
    [[maybe_unused]] const Fields fields = LevelFields(designEvent);
    // Vendor step: the vendor's level-fail progression event, with `fields`.
}

}  // namespace vendors
