// SabrikAds.h — the SDK wrapper's interstitial, rewarded and banner ads. Until the vendor calls are written no ad is
// available, a show does nothing and calls no callback, and no banner shows. Like the built-in ads, a working
// adapter must raise the shown and hidden bus events and call the callbacks.
#pragma once

#include <functional>
#include <string>

#include "toolkit/events_observer/EventEnums.h"
#include "toolkit/interfaces/IBannerAd.h"
#include "toolkit/interfaces/IInterstial.h"
#include "toolkit/interfaces/IRewardedAd.h"

namespace vendors {

class SabrikAds final : public toolkit::IInterstial, public toolkit::IRewardedAd, public toolkit::IBannerAd {
public:
    SabrikAds();

    // Whether a rewarded video of the placement "default" is available.
    bool IsRewardedVideoReady() const override;
    bool IsRewardedAvailable(const std::string& placementId) override;
    void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                      std::function<void()> rwClosed) override;

    void ShowInterstitial(const std::string& placementID) override;
    bool IsInterAvailable(const std::string& placementID) override;

    bool IsBannerVisible() const override { return _isBannerVisible; }
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerAvailable(const std::string& placementId) override;

    bool IsAdAvaliable(toolkit::AdTypes adType, const std::string& placementId) const;

private:
    // Kept for the vendor's callbacks.
    bool _isBannerVisible = false;
    std::function<void()> _rwGrantReward;
    std::function<void()> _rwClosed;
    std::string _rewardPlacementId;
    std::string _interPlacementId;
};

}  // namespace vendors
