/*
 * Decides whether an ad may be shown and passes the request on to the interstitial, rewarded or
 * banner system it was given. An ordinary show call goes through the ads limiter and a saved
 * on/off switch, then announces the request on the event bus, and only then reaches the ad system.
 * The switches are read from the player preferences at construction and written back on each
 * change, so they survive a restart.
 */
#include "toolkit/ads/AdManager.h"

#include "engine/io/PlayerPrefs.h"
#include "toolkit/ads/AdPlacementNameCreator.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

using engine::PlayerPrefs;

AdManager::AdManager(std::shared_ptr<IInterstial> interstitialSystem, std::shared_ptr<IRewardedAd> rewardedSystem,
                     AdsLimiter& adsLimiter, std::shared_ptr<IBannerAd> bannerSystem, GameStatistic& gameStatistic)
    : _bus(EventsObserver::Instance()),
      _interstitialSystem(std::move(interstitialSystem)),
      _rewardedSystem(std::move(rewardedSystem)),
      _bannerSystem(std::move(bannerSystem)),
      _gameStatistic(gameStatistic),
      _adsLimiter(adsLimiter) {
    // A key that was never saved reads as 1, so ads start out enabled. A stored value other than 1
    // counts as off.
    _isInterEnabled = PlayerPrefs::GetInt(kInterEnabledKey, 1) == 1;
    _isBannerEnabled = PlayerPrefs::GetInt(kBannerEnabledKey, 1) == 1;
    _isRewardedEnabled = PlayerPrefs::GetInt(kRewardedEnabledKey, 1) == 1;
}

// Swaps the three systems together and only then marks the manager ready; the constructor does not
// set that mark. Pass real objects, because the show and availability methods use the pointers
// without a null check.
void AdManager::SetImplementation(std::shared_ptr<IInterstial> interImpl, std::shared_ptr<IRewardedAd> rewardedAdImpl,
                                  std::shared_ptr<IBannerAd> bannerAdImpl) {
    _interstitialSystem = std::move(interImpl);
    _rewardedSystem = std::move(rewardedAdImpl);
    _bannerSystem = std::move(bannerAdImpl);
    _isReady = true;
}

void AdManager::ShowRewardedAd(const std::string& placementId, std::function<void()> rwCompleted,
                               std::function<void()> rwClosed) {
    // A refused request ends silently: no event is raised and neither callback is called, so a
    // caller must not wait for the closed callback to go on.
    if (!_adsLimiter.CanShowRW() || !_isRewardedEnabled) return;
    const std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Rewarded);
    // Raised before the ad system is asked, so it records the request and not that an ad appeared.
    _bus.RaiseEvent(EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Request),
                    EventPayload{{"ad_placement", placement}});
    TorvexGamesLoger::DebugLog("Show Rewarded with placement id = " + placement);
    _rewardedSystem->ShowRewarded(placement, std::move(rwCompleted), std::move(rwClosed));
}

void AdManager::ShowInterstitialAd(const std::string& placementId) {
    if (!_adsLimiter.CanShowInter() || !_isInterEnabled) return;  // the limiter first: it may count played time
    Interstitial(placementId);
}

// Goes past both the limiter and the saved interstitial switch, leaving the decision entirely to
// the caller.
void AdManager::ShowInterstitialAdWithCustomSettings(const std::string& placementId) { Interstitial(placementId); }

void AdManager::Interstitial(const std::string& placementId) {
    const std::string placement = AdPlacementNameCreator::GetPlacementName(placementId, AdTypes::Interstitial);
    _bus.RaiseEvent(EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Request),
                    EventPayload{{"ad_placement", placement}});
    TorvexGamesLoger::DebugLog("Show Interstitial with placement id = " + placement);
    _interstitialSystem->ShowInterstitial(placement);
}

// The limiter is asked last here, so it is not consulted for an ad type that is switched off or
// has nothing loaded.
bool AdManager::IsAdAvailable(AdTypes type, const std::string& placementId) {
    switch (type) {
        case AdTypes::Rewarded:
            return _isRewardedEnabled && _rewardedSystem->IsRewardedAvailable(placementId) && _adsLimiter.CanShowRW();
        case AdTypes::Interstitial:
            return _isInterEnabled && _interstitialSystem->IsInterAvailable(placementId) && _adsLimiter.CanShowInter();
        case AdTypes::Banner:
            return _isBannerEnabled && _bannerSystem->IsBannerAvailable(placementId) && _adsLimiter.CanShowBanner();
        default:
            return false;
    }
}

void AdManager::ChangeAdAvailability(AdTypes type, bool isAvaliable) {
    switch (type) {
        case AdTypes::Rewarded: SetRewardedEnabled(isAvaliable); break;
        case AdTypes::Interstitial: SetInterEnabled(isAvaliable); break;
        case AdTypes::Banner:
            // The switch has to be set first, because ShowBanner reads it and would do nothing
            // while it was still off.
            SetBannerEnabled(isAvaliable);
            if (isAvaliable)
                ShowBanner();
            else
                HideBanner();
            break;
        default: break;
    }
}

// Like its two siblings below, changes the field and the saved preference together, storing the 1
// that the constructor compares with.
void AdManager::SetInterEnabled(bool on) {
    _isInterEnabled = on;
    PlayerPrefs::SetInt(kInterEnabledKey, on ? 1 : 0);
}

void AdManager::SetBannerEnabled(bool on) {
    _isBannerEnabled = on;
    PlayerPrefs::SetInt(kBannerEnabledKey, on ? 1 : 0);
}

void AdManager::SetRewardedEnabled(bool on) {
    _isRewardedEnabled = on;
    PlayerPrefs::SetInt(kRewardedEnabledKey, on ? 1 : 0);
}

void AdManager::ShowBanner() {
    if (_adsLimiter.CanShowBanner() && _isBannerEnabled) _bannerSystem->ShowBanner();
}

// Has no limiter or switch check, so a banner can still be taken down after banners have been
// switched off.
void AdManager::HideBanner() { _bannerSystem->HideBanner(); }

}  // namespace toolkit
