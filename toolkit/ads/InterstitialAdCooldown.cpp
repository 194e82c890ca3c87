/*
 * Adjusts the configured interstitial cooldown according to whether, and when, consent was
 * applied.
 */
#include "toolkit/ads/InterstitialAdCooldown.h"

#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/monetization/MonetisationManager.h"
#include "toolkit/remote_configs/RemoteConfigValues.h"

namespace toolkit {

int InterstitialAdCooldown::Value() const {
    MonetisationManager* consent = TorvexToolKit::Instance().MonetizationManager();
    const int defaultValue = RemoteConfigValues::inters_cd();
    if (!consent || !consent->IsConsentApplyed()) return defaultValue;
    // With inters_cd 30, a multiplier of 2 gives 60 here, while a modifier of 10 gives 40 on the
    // path below.
    if (consent->IsAppliedInThisSession) return defaultValue * RemoteConfigValues::bright_ad_multiplier();
    return defaultValue + RemoteConfigValues::bright_ad_modifier();
}

}  // namespace toolkit
