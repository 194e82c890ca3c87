// ApplovingAds.h — the ad SDK's interstitial, rewarded and banner ads. Until the vendor calls are written no ad is
// available, a show does nothing and calls no callback, and the banner only remembers whether it was asked to show.
// Like the built-in ads, a working adapter must raise the shown and hidden bus events and call the callbacks.
#pragma once

#include "toolkit/events_observer/EventEnums.h"
#include "toolkit/interfaces/IBannerAd.h"
#include "toolkit/interfaces/IInterstial.h"
#include "toolkit/interfaces/IRewardedAd.h"

namespace vendors {

class ApplovingAds final : public toolkit::IInterstial, public toolkit::IRewardedAd, public toolkit::IBannerAd {
public:
    bool IsRewardedVideoReady() const override { return false; }
    bool IsRewardedAvailable(const std::string& placementId) override;
    void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                      std::function<void()> rwClosed) override;

    void ShowInterstitial(const std::string& placementID) override;
    bool IsInterAvailable(const std::string& placementID) override;

    bool IsBannerVisible() const override { return _isBannerVisible; }
    void ShowBanner() override;
    void HideBanner() override;
    // Whether the banner was last asked to show.
    bool IsBannerAvailable(const std::string& /*placementId*/) override { return _isBannerVisible; }

    // Nothing calls it.
    bool IsAdAvaliable(toolkit::AdTypes adType) const;

private:
    bool _isBannerVisible = false;
};

}  // namespace vendors
