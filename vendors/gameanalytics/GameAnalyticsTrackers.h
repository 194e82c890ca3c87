// GameAnalyticsTrackers.h — the game-analytics SDK's trackers, one class per tracker member of the analytics
// settings. The three level trackers hand the vendor's level call the event's values, copied in their order.
#pragma once

#include <any>

#include "toolkit/utils/OrderedMap.h"
#include "vendors/common/VendorTracker.h"

namespace vendors {

class GADesignEventTracker final : public VendorTracker {};

// The level trackers' shared part.
class GALevelTracker : public toolkit::ITracker {
public:
    using Fields = toolkit::OrderedMap<std::any>;

    // A new dictionary holding every key and value of the event's Values, in the event's order.
    static Fields LevelFields(const toolkit::DesignEvent& designEvent);
};

class GALevelStartTracker final : public GALevelTracker {
public:
    void TrackEvent(const toolkit::DesignEvent& designEvent) override;
};

class GALevelFinishTracker final : public GALevelTracker {
public:
    void TrackEvent(const toolkit::DesignEvent& designEvent) override;
};

class GALevelFailTracker final : public GALevelTracker {
public:
    void TrackEvent(const toolkit::DesignEvent& designEvent) override;
};

}  // namespace vendors
