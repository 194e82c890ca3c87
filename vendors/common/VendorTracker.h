// VendorTracker.h — the base of the vendors' analytics trackers: a tracker whose vendor call is not written yet
// takes the event and sends nothing.
#pragma once

#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/interfaces/ITracker.h"

namespace vendors {

class VendorTracker : public toolkit::ITracker {
public:
    void TrackEvent(const toolkit::DesignEvent& /*designEvent*/) override {
        // Vendor step: hand the event to the tracker's vendor (its event name and values, or the balance and
        // level-up events' own fields).
    }
};

}  // namespace vendors
