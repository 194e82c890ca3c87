// TorvexToolKit.h — the services toolkit's facade: its start-up (Initilize) builds the managers, runs the SDK
// initialisers and hands out the built-in implementations; other parts reach the managers through its
// properties. One per runtime (in the toolkit's runtime module). A manager property is null until start-up has
// built it; callers check.
//
// Initilize runs as a fire-and-forget task: inside the call until an initialiser has to be waited for, then on the
// main thread. An error ends start-up at its step and reaches the engine log; a later call goes on from the step
// that failed, keeping what was built. A call once Initialized was raised, or while a start-up still waits for an
// initialiser, does nothing and its continuation never runs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "toolkit/interfaces/IBannerAd.h"
#include "toolkit/interfaces/IInterstial.h"
#include "toolkit/interfaces/IRateUs.h"
#include "toolkit/interfaces/IReadyCheck.h"
#include "toolkit/interfaces/IRemoteConfig.h"
#include "toolkit/interfaces/IRewardedAd.h"
#include "toolkit/interfaces/ISDKInit.h"

namespace toolkit {

class AdManager;
class AdsLimiter;
class AnalyticsManager;
class GameStatistic;
class InterstitialAdCooldown;
class MonetisationManager;
class NativeRateUs;
class PushNotificationManager;
class RateUsManager;
class RemoteConfigManager;

class TorvexToolKit {
public:
    TorvexToolKit();
    ~TorvexToolKit();
    TorvexToolKit(const TorvexToolKit&) = delete;
    TorvexToolKit& operator=(const TorvexToolKit&) = delete;

    static TorvexToolKit& Instance();

    void Initilize(std::function<void()> onStartupFinished = {});

    GameStatistic* gameStatistic() const { return _gameStatistic.get(); }
    RemoteConfigManager* remoteConfigManager() const { return _remoteConfigManager.get(); }
    AdManager* adManager() const { return _adManager.get(); }
    AdsLimiter* adsLimiter() const { return _adsLimiter.get(); }
    AnalyticsManager* analyticsManager() const { return _analyticsManager.get(); }
    RateUsManager* rateUsManager() const { return _rateUsManager.get(); }
    NativeRateUs* nativeRateUs() const { return _nativeRateUs.get(); }
    MonetisationManager* MonetizationManager() const { return _monetizationManager.get(); }

    bool wasInitialized() const { return _wasInitialized; }
    // Raised when wasInitialized becomes true (twice on a start-up that began offline).
    engine::Event<> Initialized;

    // True when every ready check reports ready (true for none).
    bool IsAllSdkReady() const;

    // Tests install their own parts here (the facade then owns them).
    struct TestSeam {
        static void SetReadyChecks(TorvexToolKit& t, std::vector<std::shared_ptr<IReadyCheck>> checks) {
            t._readyChecks = std::move(checks);
        }
        // Start-up then runs these initialisers instead of the factory's.
        static void SetSdkInits(TorvexToolKit& t, std::vector<std::shared_ptr<ISDKInit>> inits) {
            t._sdkInitsForTesting = std::move(inits);
        }
        static PushNotificationManager* Push(const TorvexToolKit& t) { return t._pushNotificationManager.get(); }
        static void Install(TorvexToolKit& t, std::unique_ptr<GameStatistic> m);
        static void Install(TorvexToolKit& t, std::unique_ptr<RemoteConfigManager> m);
        static void Install(TorvexToolKit& t, std::shared_ptr<AnalyticsManager> m);
        static void Install(TorvexToolKit& t, std::unique_ptr<RateUsManager> m);
        static void Install(TorvexToolKit& t, std::shared_ptr<NativeRateUs> m);
        static void Install(TorvexToolKit& t, std::unique_ptr<MonetisationManager> m);
        static void Install(TorvexToolKit& t, std::unique_ptr<AdsLimiter> m);
        static void Install(TorvexToolKit& t, std::shared_ptr<AdManager> m);
        // Drops every manager, newest first.
        static void Clear(TorvexToolKit& t);
    };

private:
    struct StartupRecord;
    // The steps of start-up, in order; `_done` is the last one that completed.
    enum Step {
        kNone,
        kLoadingScreen,
        kGameStatistic,
        kSdkInits,
        kRateUsManager,
        kNativeRateUs,
        kRemoteConfigManager,
        kAdsLimiter,
        kAdManager,
        kAnalyticsManager,
        kPushNotificationManager,
        kMonetizationManager,
        kReadyChecks,
        kDebugConsole,
        kOfflineCheck,
        kSdkInitsAwaited,
        kImplementations,
        kRemoteProviders,
        kConsent,
        kTrackers,
        kNativeImplementation,
        kAdImplementation,
        kFinalStepSubscribed,
        kInitialized,
        kSettingsReleased,
    };

    engine::Task<> StartUp(std::shared_ptr<StartupRecord> record);
    void FinalStep(StartupRecord& record);
    void MarkInitialized();
    void DestroyManagers();

    // Game statistics first: the managers built on it go before it.
    std::unique_ptr<GameStatistic> _gameStatistic;
    std::vector<std::shared_ptr<ISDKInit>> _sdksToInit;
    std::optional<std::vector<std::shared_ptr<ISDKInit>>> _sdkInitsForTesting;
    std::unique_ptr<RateUsManager> _rateUsManager;
    std::shared_ptr<NativeRateUs> _nativeRateUs;
    std::unique_ptr<RemoteConfigManager> _remoteConfigManager;
    std::unique_ptr<InterstitialAdCooldown> _interstitialAdCooldown;
    std::unique_ptr<AdsLimiter> _adsLimiter;
    std::shared_ptr<AdManager> _adManager;
    std::shared_ptr<AnalyticsManager> _analyticsManager;
    std::shared_ptr<PushNotificationManager> _pushNotificationManager;
    std::unique_ptr<MonetisationManager> _monetizationManager;
    std::vector<std::shared_ptr<IReadyCheck>> _readyChecks;

    // What start-up has made so far, kept for a retry.
    Step _done = kNone;
    std::size_t _sdkInitsAwaited = 0;
    std::shared_ptr<IInterstial> _interstitial;
    std::shared_ptr<IRewardedAd> _rewarded;
    std::shared_ptr<IBannerAd> _banner;
    std::shared_ptr<IRateUs> _rateUs;
    std::shared_ptr<IRemoteConfig> _mainProvider;
    std::shared_ptr<IRemoteConfig> _abProvider;
    std::shared_ptr<StartupRecord> _finalRecord;
    bool _startupRunning = false;
    bool _wasInitialized = false;
};

}  // namespace toolkit
