// FBDesignEventTracker.h — the analytics service's tracker of design events.
#pragma once

#include "vendors/common/VendorTracker.h"

namespace vendors {

class FBDesignEventTracker final : public VendorTracker {};

}  // namespace vendors
