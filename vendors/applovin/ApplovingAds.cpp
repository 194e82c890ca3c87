#include "vendors/applovin/ApplovingAds.h"

namespace vendors {

bool ApplovingAds::IsRewardedAvailable(const std::string& /*placementId*/) {
    // Vendor step: whether a rewarded video is loaded.
    return false;
}

void ApplovingAds::ShowRewarded(const std::string& /*placementId*/, std::function<void()> /*rwCompleted*/,
                                std::function<void()> /*rwClosed*/) {
    // Vendor step: show the rewarded video; its reward and close callbacks call rwCompleted and rwClosed.
}

void ApplovingAds::ShowInterstitial(const std::string& /*placementID*/) {
    // Vendor step: show the interstitial.
}

bool ApplovingAds::IsInterAvailable(const std::string& /*placementID*/) {
    // Vendor step: whether an interstitial is loaded.
    return false;
}

void ApplovingAds::ShowBanner() {
    // Vendor step: show the banner.
    _isBannerVisible = true;
}

void ApplovingAds::HideBanner() {
    // Vendor step: hide the banner.
    _isBannerVisible = false;
}

bool ApplovingAds::IsAdAvaliable(toolkit::AdTypes /*adType*/) const {
    // Vendor step: whether an ad of this kind is loaded.
    return false;
}

}  // namespace vendors
