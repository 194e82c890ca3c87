// InterstitialAdCooldown.h — the seconds an interstitial waits after the previous interstitial: "inters_cd" without
// consent; times "bright_ad_multiplier" when consent was first given in this run; plus "bright_ad_modifier" when it
// was given before. Read afresh on every call; a consent manager not built yet reads as consent not applied.
#pragma once

namespace toolkit {

class InterstitialAdCooldown {
public:
    int Value() const;
};

}  // namespace toolkit
