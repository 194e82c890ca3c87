// AdPlacementNameCreator.h — an ad's placement name: "ad_interstitial_" or "ad_rewarded_" before the caller's id,
// unless the id already contains it (exact, anywhere).
#pragma once

#include <string>

#include "toolkit/events_observer/EventEnums.h"

namespace toolkit {

class AdPlacementNameCreator {
public:
    static std::string GetPlacementName(const std::string& placementId, AdTypes type) {
        const char* prefix = type == AdTypes::Interstitial ? _interstitialPrefix
                             : type == AdTypes::Rewarded   ? _rewardedPrefix
                                                           : nullptr;
        if (!prefix || placementId.find(prefix) != std::string::npos) return placementId;
        return prefix + placementId;
    }

private:
    static constexpr const char* _interstitialPrefix = "ad_interstitial_";
    static constexpr const char* _rewardedPrefix = "ad_rewarded_";
};

// Placements the toolkit names itself.
struct AdPlacementId {
    static constexpr const char* BeforeLevel = "before_level";
    static constexpr const char* ApplicationStart = "app_startup";
};

}  // namespace toolkit
