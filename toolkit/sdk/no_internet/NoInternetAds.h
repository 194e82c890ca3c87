// NoInternetAds.h — the ad placeholders every manager starts on: nothing is available, nothing is shown, no
// callback runs.
#pragma once

#include "toolkit/interfaces/IBannerAd.h"
#include "toolkit/interfaces/IInterstial.h"
#include "toolkit/interfaces/IRewardedAd.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit::NoInternet {

class NoInternetInterstitial final : public IInterstial {
public:
    void ShowInterstitial(const std::string& id) override {
        TorvexGamesLoger::DebugLog("[NoInternet] Show Interstitial with placement id = " + id);
    }
    bool IsInterAvailable(const std::string& id) override {
        TorvexGamesLoger::DebugLog("[NoInternet] Is Interstitial Available with placement id = " + id);
        return false;
    }
};

class NoInternetRewarded final : public IRewardedAd {
public:
    bool IsRewardedVideoReady() const override { return false; }
    void ShowRewarded(const std::string& id, std::function<void()>, std::function<void()>) override {
        TorvexGamesLoger::DebugLog("[NoInternet] Show Rewarded with placement id = " + id);
    }
    bool IsRewardedAvailable(const std::string& id) override {
        TorvexGamesLoger::DebugLog("[NoInternet] Is Rewarded Available with placement id = " + id);
        return false;
    }
};

class NoInternetBanner final : public IBannerAd {
public:
    bool IsBannerVisible() const override { return false; }
    void ShowBanner() override { TorvexGamesLoger::DebugLog("[NoInternet] Show Banner"); }
    void HideBanner() override { TorvexGamesLoger::DebugLog("[NoInternet] Hide Banner"); }
    bool IsBannerAvailable(const std::string&) override {
        TorvexGamesLoger::DebugLog("[NoInternet] Is Banner Available");
        return false;
    }
};

}  // namespace toolkit::NoInternet
