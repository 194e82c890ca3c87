/*
 * Builds the managers in a fixed order, awaits the SDK initialisers one by one, then hands the
 * built-in implementations to managers that began with NoInternet ones. StartUp is a coroutine
 * whose progress lives in `_done` and `_sdkInitsAwaited`, so its steps must keep the order of the
 * Step enum. The caller's callback travels in a StartupRecord; FinalStep runs it on the
 * remote-config manager's update notice, and the offline step runs it early when there is no
 * internet.
 */
#include "toolkit/infrastructure/TorvexToolKit.h"

#include "engine/core/GameObject.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/ads/AdsLimiter.h"
#include "toolkit/ads/InterstitialAdCooldown.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/data/AnalyticsSettings.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/debug_console/DebugConsoleHandler.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"
#include "toolkit/monetization/ConsentInit.h"
#include "toolkit/monetization/MonetisationManager.h"
#include "toolkit/push_notifications/PushNotificationManager.h"
#include "toolkit/rate_us/NativeRateUs.h"
#include "toolkit/rate_us/RateUsManager.h"
#include "toolkit/remote_configs/RemoteConfigFactory.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"
#include "toolkit/sdk/AnalyticsImplementationFactory.h"
#include "toolkit/sdk/ImplementationsFactory.h"
#include "toolkit/sdk/no_internet/NoInternetAds.h"
#include "toolkit/sdk/no_internet/NoInternetServices.h"
#include "toolkit/sdk/no_internet/NoInternetTracker.h"
#include "toolkit/ui_elements/LoadingScreen.h"
#include "toolkit/utils/ApplicationStatus.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

// Shared state of one Initilize call: the coroutine holds it while start-up runs and
// `_finalRecord` afterwards, so the callback and the screen are still there when the config notice
// arrives.
struct TorvexToolKit::StartupRecord {
    std::function<void()> onStartupFinished;
    engine::Ref<UIElements::LoadingScreen> loadingScreen;
    bool finalStepDone = false;
};

namespace {
// The toolkit loading screen, when its settings enable one (they never do).
engine::Ref<UIElements::LoadingScreen> TryCreateLoadingScreen() {
    const LoadingScreenSettings& settings = SDKSettings::Require().loadingScreenSettings();
    if (!settings.isLoadingScreenEnabled() || !settings.loadingScreen()) return nullptr;
    auto* screen = engine::Instantiate(*settings.loadingScreen()).GetComponent<UIElements::LoadingScreen>();
    if (screen) screen->Show();
    return screen;
}
}  // namespace

TorvexToolKit::TorvexToolKit() = default;

TorvexToolKit::~TorvexToolKit() { DestroyManagers(); }

TorvexToolKit& TorvexToolKit::Instance() { return ToolkitRuntime::Current().Get<TorvexToolKit>(); }

bool TorvexToolKit::IsAllSdkReady() const {
    // A null entry counts as not ready. Until kReadyChecks has filled the list it is empty, and
    // the result is true.
    for (const auto& check : _readyChecks)
        if (!check || !check->IsReady()) return false;
    return true;
}

void TorvexToolKit::Initilize(std::function<void()> onStartupFinished) {
    auto record = std::make_shared<StartupRecord>();
    record->onStartupFinished = std::move(onStartupFinished);
    StartUp(std::move(record)).Forget();  // an error ends start-up and is logged
}

void TorvexToolKit::MarkInitialized() {
    _wasInitialized = true;
    Initialized.Raise();
}

engine::Task<> TorvexToolKit::StartUp(std::shared_ptr<StartupRecord> record) {
    TorvexGamesLoger::DebugLog("TorvexToolKit Init started");
    // Tested before the guard below exists, so a refused second call cannot clear the flag of a
    // start-up that is still waiting.
    if (_wasInitialized || _startupRunning) {
        TorvexGamesLoger::DebugLog("TorvexToolKit was already initialized");
        co_return;
    }
    _startupRunning = true;
    // The destructor clears the flag on a normal end and on a thrown error alike; without it a
    // failed start-up would block every retry at the test above.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{_startupRunning};

    // Each step runs once: a retry after an error goes on from the step that failed.
    auto step = [this](Step s, auto&& action) {
        // Steps compare by enum value: if kAdManager (8) throws, `_done` stays at kAdsLimiter (7),
        // so a retry skips 1 to 7 and begins at 8. The mark comes after the action, so a step that
        // throws halfway is run again from its start.
        if (_done >= s) return;
        action();
        _done = s;
    };
    using NoInternet::NoInternetBanner;
    using NoInternet::NoInternetConsent;
    using NoInternet::NoInternetInterstitial;
    using NoInternet::NoInternetRateUs;
    using NoInternet::NoInternetRemoteConfig;
    using NoInternet::NoInternetRewarded;

    step(kLoadingScreen, [&] { record->loadingScreen = TryCreateLoadingScreen(); });
    step(kGameStatistic, [&] { _gameStatistic = std::make_unique<GameStatistic>(); });
    // An optional that holds an empty list still wins over the factory, so a test can start up
    // with no initialisers at all.
    step(kSdkInits, [&] { _sdksToInit = _sdkInitsForTesting ? *_sdkInitsForTesting : ImplementationsFactory::CreateSDKinits(); });
    // GameStatistic is passed by reference here and to the ad, analytics and monetisation
    // managers, so its step has to come before theirs.
    step(kRateUsManager, [&] {
        _rateUsManager = std::make_unique<RateUsManager>(SDKSettings::Require().rateUsSettings(), *_gameStatistic);
    });
    step(kNativeRateUs, [&] { _nativeRateUs = std::make_shared<NativeRateUs>(std::make_shared<NoInternetRateUs>()); });
    step(kRemoteConfigManager, [&] {
        _remoteConfigManager = std::make_unique<RemoteConfigManager>(std::make_shared<NoInternetRemoteConfig>(),
                                                                     std::make_shared<NoInternetRemoteConfig>(),
                                                                     std::make_shared<RemoteConfigFactory>());
    });
    step(kAdsLimiter, [&] {
        _interstitialAdCooldown = std::make_unique<InterstitialAdCooldown>();
        _adsLimiter = std::make_unique<AdsLimiter>(*_interstitialAdCooldown);
    });
    step(kAdManager, [&] {
        _adManager = std::make_shared<AdManager>(std::make_shared<NoInternetInterstitial>(),
                                                 std::make_shared<NoInternetRewarded>(), *_adsLimiter,
                                                 std::make_shared<NoInternetBanner>(), *_gameStatistic);
    });
    step(kAnalyticsManager, [&] {
        _analyticsManager = std::make_shared<AnalyticsManager>(*_gameStatistic, std::make_shared<NoInternetTrackersHolder>());
    });
    step(kPushNotificationManager, [&] { _pushNotificationManager = std::make_shared<PushNotificationManager>(); });
    step(kMonetizationManager, [&] {
        _monetizationManager = std::make_unique<MonetisationManager>(std::make_shared<NoInternetConsent>(), *_gameStatistic);
    });
    step(kReadyChecks, [&] { _readyChecks = {_adManager, _analyticsManager, _pushNotificationManager, _nativeRateUs}; });
    step(kDebugConsole, [&] { DebugConsoleHandler::Instance().Init(); });
    step(kOfflineCheck, [&] {
        // Leaves only the lambda, so start-up goes on either way; offline, the callback and
        // Initialized come here, before any initialiser is awaited.
        if (ApplicationStatus::IsInternetReachable()) return;
        if (record->onStartupFinished) record->onStartupFinished();
        MarkInitialized();
    });

    // Written out instead of using step, because co_await cannot stand in a lambda that is not
    // itself a coroutine.
    if (_done < kSdkInitsAwaited) {
        TorvexGamesLoger::DebugLog("Start Sdk Init");
        // Held by the task: an initialiser stays alive while it is awaited.
        const auto inits = _sdksToInit;
        while (_sdkInitsAwaited < inits.size()) {
            const auto& init = inits[_sdkInitsAwaited];
            co_await init->InitializeAsync();
            init->DebugInitilize();
            // Counted only after both calls succeed: with three initialisers and an error in the
            // second, the count stays 1 and a retry awaits index 1 again, not index 0.
            ++_sdkInitsAwaited;
        }
        TorvexGamesLoger::DebugLog("Finish Sdk Init");
        _done = kSdkInitsAwaited;
    }

    step(kImplementations, [&] {
        _interstitial = ImplementationsFactory::CreateInterstitialImplementation();
        // Rewarded and banner both get the interstitial object as an IToolkitObject, so it is made
        // first; a null interstitial casts to a null pointer.
        _rewarded = ImplementationsFactory::CreateRewardedImplementation(std::dynamic_pointer_cast<IToolkitObject>(_interstitial));
        _banner = ImplementationsFactory::CreateBannerImplementation(std::dynamic_pointer_cast<IToolkitObject>(_interstitial));
        _rateUs = ImplementationsFactory::CreateRateUsImplementation();
        _mainProvider = ImplementationsFactory::CreateRemoteConfigImplementation();
        _abProvider = ImplementationsFactory::CreateRemoteConfigImplementationForABTesting();
    });
    // Not awaited: start-up goes on while the providers initialise, and FinalStep waits for the
    // update notice instead.
    step(kRemoteProviders, [&] { _remoteConfigManager->SetImplementationAndInitAsync(_mainProvider, _abProvider).Forget(); });
    step(kConsent, [&] {
        // Ends as the first ConsentInit in the list, or null if there is none, since a failed cast
        // assigns null.
        std::shared_ptr<ConsentInit> consentInit;
        for (const auto& init : _sdksToInit)
            if ((consentInit = std::dynamic_pointer_cast<ConsentInit>(init))) break;
        _monetizationManager->SetImplementation(ImplementationsFactory::CreateConsentImplementation(consentInit));
    });
    step(kTrackers, [&] {
        _analyticsManager->SetTrackers(AnalyticsImplementationFactory::CreateTrackersList(AnalyticsSettings::Require()));
    });
    step(kNativeImplementation, [&] { _nativeRateUs->SetImplementation(_rateUs); });
    step(kAdImplementation, [&] { _adManager->SetImplementation(_interstitial, _rewarded, _banner); });
    step(kFinalStepSubscribed, [&] {
        _finalRecord = record;
        // The handler holds only a weak pointer: when start-up has ended and DestroyManagers has
        // reset `_finalRecord`, a late notice finds nothing to lock and does nothing.
        std::weak_ptr<StartupRecord> weak = record;
        _remoteConfigManager->AddOnConfigUpdated([this, weak] {
            if (auto r = weak.lock()) FinalStep(*r);
        });
    });
    step(kInitialized, [&] {
        _wasInitialized = true;
        _pushNotificationManager->Init();
        Initialized.Raise();
    });
    // Comes last because earlier steps read both settings through Require.
    step(kSettingsReleased, [&] {
        SDKSettings::ReleaseInstance();
        AnalyticsSettings::ReleaseInstance();
    });
}

void TorvexToolKit::FinalStep(StartupRecord& record) {
    if (record.finalStepDone) return;  // a later update notice runs the handlers again
    // Marked before the calls below, so a notice raised from inside one of them returns at once.
    record.finalStepDone = true;
    _analyticsManager->SendConfigVersionEvent();
    if (record.onStartupFinished) record.onStartupFinished();
    _monetizationManager->TryAutoShowConsent();
    if (auto* screen = record.loadingScreen.Get()) screen->Hide();
}

void TorvexToolKit::DestroyManagers() {
    // Newest first; the ones that read others (through this facade) find them gone, never dangling.
    _finalRecord.reset();
    // The list co-owns four of the managers; it is cleared first so that it does not keep them
    // alive past the resets below.
    _readyChecks.clear();
    _monetizationManager.reset();
    _pushNotificationManager.reset();
    _analyticsManager.reset();
    _adManager.reset();
    _adsLimiter.reset();
    _interstitialAdCooldown.reset();
    _remoteConfigManager.reset();
    _nativeRateUs.reset();
    _rateUsManager.reset();
    _sdksToInit.clear();
    // Goes after the four managers that were given a reference to it.
    _gameStatistic.reset();
}

// Install drops the former manager but leaves `_done` alone, so a start-up that has yet to reach
// the matching step builds its own over the installed one.
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<GameStatistic> m) { t._gameStatistic = std::move(m); }
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<RemoteConfigManager> m) {
    t._remoteConfigManager = std::move(m);
}
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::shared_ptr<AnalyticsManager> m) {
    t._analyticsManager = std::move(m);
}
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<RateUsManager> m) { t._rateUsManager = std::move(m); }
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::shared_ptr<NativeRateUs> m) { t._nativeRateUs = std::move(m); }
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<MonetisationManager> m) {
    t._monetizationManager = std::move(m);
}
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::unique_ptr<AdsLimiter> m) { t._adsLimiter = std::move(m); }
void TorvexToolKit::TestSeam::Install(TorvexToolKit& t, std::shared_ptr<AdManager> m) { t._adManager = std::move(m); }
// The step marks stay as they are, so steps already done are not run again by a later Initilize.
void TorvexToolKit::TestSeam::Clear(TorvexToolKit& t) { t.DestroyManagers(); }

}  // namespace toolkit
