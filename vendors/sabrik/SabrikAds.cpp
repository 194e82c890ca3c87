#include "vendors/sabrik/SabrikAds.h"

#include "toolkit/utils/TorvexGamesLoger.h"

namespace vendors {

using toolkit::TorvexGamesLoger;

SabrikAds::SabrikAds() { TorvexGamesLoger::DebugLog("[Sabrik] SabrikAds created"); }

bool SabrikAds::IsRewardedVideoReady() const { return IsAdAvaliable(toolkit::AdTypes::Rewarded, "default"); }

bool SabrikAds::IsRewardedAvailable(const std::string& placementId) {
    return IsAdAvaliable(toolkit::AdTypes::Rewarded, placementId);
}

void SabrikAds::ShowRewarded(const std::string& /*placementId*/, std::function<void()> /*rwCompleted*/,
                             std::function<void()> /*rwClosed*/) {
    // Vendor step: keep the placement and callbacks (_rewardPlacementId, _rwGrantReward, _rwClosed) and show the
    // video; the vendor's reward and close callbacks call them.
}

void SabrikAds::ShowInterstitial(const std::string& /*placementID*/) {
    // Vendor step: keep the placement (_interPlacementId) and show the interstitial.
}

bool SabrikAds::IsInterAvailable(const std::string& placementID) {
    return IsAdAvaliable(toolkit::AdTypes::Interstitial, placementID);
}

void SabrikAds::ShowBanner() {
    // Vendor step: show the banner.
    TorvexGamesLoger::DebugLog("[Sabrik] Show Banner");
}

void SabrikAds::HideBanner() {
    // Vendor step: hide the banner.
    TorvexGamesLoger::DebugLog("[Sabrik] Hide Banner");
}

bool SabrikAds::IsBannerAvailable(const std::string& /*placementId*/) { return false; }

bool SabrikAds::IsAdAvaliable(toolkit::AdTypes adType, const std::string& /*placementId*/) const {
    // Vendor step: ask the wrapper whether an ad of this kind is ready at the placement.
    const bool available = false;
    TorvexGamesLoger::DebugLog(std::string("[Sabrik] Ad is not available! Type: ") + std::string(toolkit::NameOf(adType)) +
                               " Result: " + (available ? "True" : "False"));
    return available;
}

}  // namespace vendors
