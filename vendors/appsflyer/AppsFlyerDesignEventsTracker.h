// AppsFlyerDesignEventsTracker.h — the attribution SDK's tracker of design events.
#pragma once

#include "vendors/common/VendorTracker.h"

namespace vendors {

class AppsFlyerDesignEventsTracker final : public VendorTracker {};

}  // namespace vendors
