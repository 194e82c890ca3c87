// AdPlacementIDs.h — the framework's rewarded-video placements. The screens pass "VALUE" itself.
#pragma once

namespace framework {

struct AdPlacementIDs {
    static constexpr const char* SkipLevel = "VALUE";
    static constexpr const char* RouletteReward = "VALUE";
    static constexpr const char* ShopGetCoins = "VALUE";
};

}  // namespace framework
