// DevToDevTrackers.h — the analytics SDK's trackers, one class per tracker member of the analytics settings (the
// tracker lists find them by these names), and its event keys.
#pragma once

#include "vendors/common/VendorTracker.h"

namespace vendors {

class DTDCustomEventTracker final : public VendorTracker {};
class DTDHardCurrencyTracker final : public VendorTracker {};
class DTDLevelCompleteTracker final : public VendorTracker {};
class DTDLevelFailTracker final : public VendorTracker {};
class DTDLevelStartTracker final : public VendorTracker {};
class DTDLevelUpTracker final : public VendorTracker {};
class DTDSendCurrentBalance final : public VendorTracker {};
class DTDSoftCurrencyTracker final : public VendorTracker {};
class DTDTutorialCompleteTracker final : public VendorTracker {};
class DTDTutorialStepTracker final : public VendorTracker {};

// The vendor's event keys belong here; nothing uses it yet.
class DevToDevEventKeys {};

}  // namespace vendors
