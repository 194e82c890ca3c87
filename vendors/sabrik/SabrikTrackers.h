// SabrikTrackers.h — the SDK wrapper's trackers, one class per tracker member of the analytics settings (the
// tracker lists find them by these names).
#pragma once

#include "vendors/common/VendorTracker.h"

namespace vendors {

class SabrikDesignEventTracker final : public VendorTracker {};
class SabrikExtraLevelCompleteTracker final : public VendorTracker {};
class SabrikExtraLevelFailTracker final : public VendorTracker {};
class SabrikExtraLevelStartTracker final : public VendorTracker {};
class SabrikHardCurrencyTracker final : public VendorTracker {};
class SabrikLevelFailTracker final : public VendorTracker {};
class SabrikLevelFinishTracker final : public VendorTracker {};
class SabrikLevelStartTracker final : public VendorTracker {};
class SabrikRewardButtonAppearTracker final : public VendorTracker {};
class SabrikSoftCurrencyTracker final : public VendorTracker {};
class SabrikStageCompleteTracker final : public VendorTracker {};
class SabrikStageFailTracker final : public VendorTracker {};
class SabrikStageStartTracker final : public VendorTracker {};
class SabrikTutorialCompleteTracker final : public VendorTracker {};
class SabrikTutorialStepTracker final : public VendorTracker {};

}  // namespace vendors
