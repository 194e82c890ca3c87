// DummyAdsImplementation.h — the built-in ads: every ad is available and finishes at once. A rewarded video calls
// the closed callback, then the completed one, then raises RewardedShown, RewardedHidden and
// RewardedAvailabilityStatus with one shared payload; an interstitial raises the same three of its own. One object
// serves interstitial, rewarded and banner ads.
#pragma once

#include "toolkit/interfaces/IBannerAd.h"
#include "toolkit/interfaces/IInterstial.h"
#include "toolkit/interfaces/IRewardedAd.h"

namespace toolkit {

class DummyAdsImplementation final : public IRewardedAd, public IInterstial, public IBannerAd {
public:
    bool IsRewardedVideoReady() const override { return true; }
    bool IsRewardedAvailable(const std::string& placementId) override;
    void ShowRewarded(const std::string& placementId, std::function<void()> rwCompleted,
                      std::function<void()> rwClosed) override;
    void ShowInterstitial(const std::string& placementID) override;
    bool IsInterAvailable(const std::string& placementID) override;
    bool IsBannerVisible() const override { return _isBannerVisible; }
    void ShowBanner() override;
    void HideBanner() override;
    bool IsBannerAvailable(const std::string& placementId) override;

private:
    bool _isBannerVisible = false;
};

}  // namespace toolkit
