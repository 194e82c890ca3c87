// AdManager.h — the toolkit's entry point for ads: three persistent switches ("ads_inter_enabled",
// "ads_banner_enabled", "ads_rewarded_enabled"; absent or 1 = on), the limiter's pacing, placement names, the
// request on the bus, then the current implementation (no-internet placeholders until start-up installs one).
// A refused request does nothing; nothing reports the refusal.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/ads/AdsLimiter.h"
#include "toolkit/events_observer/EventEnums.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/interfaces/IBannerAd.h"
#include "toolkit/interfaces/IInterstial.h"
#include "toolkit/interfaces/IReadyCheck.h"
#include "toolkit/interfaces/IRewardedAd.h"

namespace toolkit {

class GameStatistic;

class AdManager final : public IReadyCheck {
public:
    static constexpr const char* kInterEnabledKey = "ads_inter_enabled";
    static constexpr const char* kBannerEnabledKey = "ads_banner_enabled";
    static constexpr const char* kRewardedEnabledKey = "ads_rewarded_enabled";

    AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem,
              AdsLimiter& adsLimiter, std::shared_ptr<IBannerAd> bannerSystem, GameStatistic& gameStatistic);

    bool IsReady() const override { return _isReady; }
    void SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                           std::shared_ptr<IBannerAd> bannerAdImpl);

    // Either callback may be empty.
    void ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted = {},
                        std::function<void()> rwClosed = {});
    void ShowInterstitialAd(const std::string& placementId);
    // As ShowInterstitialAd without the limiter or the switch.
    void ShowInterstitialAdWithCustomSettings(const std::string& placementId);
    bool IsRewardedVideoReady() const { return _rewardedSystem->IsRewardedVideoReady(); }
    bool IsAdAvailable(AdTypes type, const std::string& placementId);
    void ChangeAdAvailability(AdTypes type, bool isAvaliable);
    void ShowBanner();
    void HideBanner();

    bool IsInterEnabled() const { return _isInterEnabled; }
    bool IsBannerEnabled() const { return _isBannerEnabled; }
    bool IsRewardedEnabled() const { return _isRewardedEnabled; }

private:
    void SetInterEnabled(bool on);
    void SetBannerEnabled(bool on);
    void SetRewardedEnabled(bool on);
    void Interstitial(const std::string& placementId);

    EventsObserver& _bus;
    bool _isReady = false;
    std::shared_ptr<IInterstial> _interstitialSystem;
    std::shared_ptr<IRewardedAd> _rewardedSystem;
    std::shared_ptr<IBannerAd> _bannerSystem;
    GameStatistic& _gameStatistic;
    AdsLimiter& _adsLimiter;
    bool _isInterEnabled = true;
    bool _isBannerEnabled = true;
    bool _isRewardedEnabled = true;
};

}  // namespace toolkit
