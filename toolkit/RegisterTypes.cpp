/*
 * Fills the engine's type registry with the toolkit's enumerations, trackers, settings assets and
 * scene components. Types registered without a lambda bring their own description, while the four
 * with one are described on the spot. Two of those four also attach a startup callback, which is
 * stored here and runs later, when the runtime reaches the stage named. Enumerations and nested
 * records come before the settings type that encloses them.
 */
#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/analytics/CurrencyAnalyticsData.h"
#include "toolkit/analytics/TrackersEnum.h"
#include "toolkit/analytics/TrackersEnumHolder.h"
#include "toolkit/data/AdsSettings.h"
#include "toolkit/data/AnalyticsSettings.h"
#include "toolkit/data/EncryptionSettings.h"
#include "toolkit/data/LoadingScreenSettings.h"
#include "toolkit/data/MonetizationSettings.h"
#include "toolkit/data/RateUsSettings.h"
#include "toolkit/data/RemoteConfigSettings.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/data/TutorialAnalyticsStagesConfig.h"
#include "toolkit/data/UserConcentSettings.h"
#include "toolkit/events_observer/ApplicationFocusHandler.h"
#include "toolkit/events_observer/EventEnums.h"
#include "toolkit/ads/AdsLimiter.h"
#include "toolkit/debug_console/DebugConsoleOptions.h"
#include "toolkit/samples/ExampleObserverTest.h"
#include "toolkit/sdk/dummy/DummyEventTracker.h"
#include "toolkit/sdk/no_internet/NoInternetTracker.h"
#include "toolkit/gdpr/ConsentView.h"
#include "toolkit/gdpr/LearnMoreAboutWebIndexingButton.h"
#include "toolkit/gdpr/WebIndexingSettingsView.h"
#include "toolkit/rate_us/RateUsScaleAnimation.h"
#include "toolkit/rate_us/RateUsView.h"
#include "toolkit/rate_us/ScaleAnimationSettings.h"
#include "toolkit/rate_us/StarView.h"
#include "toolkit/helpers/Decryption.h"
#include "toolkit/ui_elements/BasicLoadingScreen.h"
#include "toolkit/ui_elements/LoadingScreen.h"
#include "toolkit/utils/MainThreadDispatcher.h"
#include "toolkit/utils/TextLinkHandler.h"
#include "toolkit/utils/UserConsentUI.h"

namespace toolkit {

// The string in each pair is the name the registry knows the member by. It is typed separately
// from the C++ identifier, so renaming one does not rename the other, and a new member needs its
// own pair.
void RegisterTypes(engine::TypeRegistry& registry) {
    // Analytics values name enumeration members.
    registry.Enum<CurrencyType>("toolkit::CurrencyType", {{"None", CurrencyType::None},
                                                          {"Soft", CurrencyType::Soft},
                                                          {"Hard", CurrencyType::Hard}});
    registry.Enum<CurrencyTransactionType>("toolkit::CurrencyTransactionType",
                                           {{"Income", CurrencyTransactionType::Income},
                                            {"Outcome", CurrencyTransactionType::Outcome}});
    registry.Enum<CurrencyAccrualType>("toolkit::CurrencyAccrualType", {{"Earned", CurrencyAccrualType::Earned}});
    // The event enumerations and the tracker enumeration are registered by functions of their own,
    // so their members are to be added there and not in this list.
    RegisterEventEnums(registry);
    RegisterTrackersEnum(registry);

    // The main-thread dispatcher remembers the runtime before the first scene is made.
    registry.Register<MainThreadDispatcher>([](engine::TypeBuilder<MainThreadDispatcher>& b) {
        // The callback does not run during registration. It takes whichever thread the runtime
        // starts up on as the main one, which is why it is tied to the earliest point used here:
        // objects of the first scene may already want to hand work over to that thread.
        b.Name("toolkit::MainThreadDispatcher").OnStartup(engine::StartupStage::BeforeFirstScene, [] {
            MainThreadDispatcher::CaptureMainThread();
        });
    });

    // Tracker lists match trackers by these names.
    registry.Register<DummyEventTracker>([](engine::TypeBuilder<DummyEventTracker>& b) { b.Name("toolkit::DummyEventTracker"); });
    // Only a name is given, with no fields. In both tracker names the part after the namespace is
    // spelt like the matching TrackersEnum member; a changed string would stop the member from
    // selecting its tracker.
    registry.Register<NoInternetTracker>([](engine::TypeBuilder<NoInternetTracker>& b) { b.Name("toolkit::NoInternetTracker"); });
    // Only the nested settings record is registered. The limiter itself is an ordinary object that
    // is handed to the ad manager.
    registry.Register<AdsLimiter::InterOverrideSettings>();

    // The debug console's options join its panel once the first scene has loaded.
    registry.Register<DebugConsoleOptions>([](engine::TypeBuilder<DebugConsoleOptions>& b) {
        // Uses the later of the two startup stages, because the panel the options are added to has
        // to be there first. The callback calls a static function, so no options object has to
        // exist beforehand.
        b.Name("toolkit::DebugConsoleOptions").OnStartup(engine::StartupStage::AfterFirstScene, [] {
            DebugConsoleOptions::OnStartup();
        });
    });

    // Settings assets and their records.
    registry.Register<AdsSettings>();
    registry.Register<UserConcentSettings>();
    registry.Register<RateUsSettings>();
    // The qualified name matters, since TutorialAnalyticsStagesConfig has a nested SDK enumeration
    // as well and the two must stay apart in the registry.
    registry.Enum<RemoteConfigSettings::SDK>("toolkit::RemoteConfigSettings::SDK",
                                             {{"None", RemoteConfigSettings::SDK::None},
                                              {"Firebase", RemoteConfigSettings::SDK::Firebase},
                                              {"GameAnalytics", RemoteConfigSettings::SDK::GameAnalytics},
                                              {"Sabrik", RemoteConfigSettings::SDK::Sabrik},
                                              {"DevToDev", RemoteConfigSettings::SDK::DevToDev}});
    registry.Register<RemoteConfigSettings>();
    registry.Register<MonetizationSettings>();
    registry.Register<LoadingScreenSettings>();
    // Registered from the inside out: the single pair, the record of keys, then the asset itself.
    registry.Register<SDKSettings::KeyNamePair>();
    registry.Register<SDKSettings::Keys>();
    registry.Register<SDKSettings>();
    registry.Register<EncryptionSettings>();
    // The enumeration this holder wraps has already been registered near the top, by
    // RegisterTrackersEnum.
    registry.Register<TrackersEnumHolder>();
    registry.Enum<AnalyticsSettings::Platform>("toolkit::AnalyticsSettings::Platform",
                                               {{"Amazon", AnalyticsSettings::Platform::Amazon},
                                                {"GooglePlay", AnalyticsSettings::Platform::GooglePlay},
                                                {"IOS", AnalyticsSettings::Platform::IOS}});
    // The same inside-out order as for the SDK settings, after the platform enumeration just
    // above.
    registry.Register<AnalyticsSettings::Data>();
    registry.Register<AnalyticsSettings::PlatformsData>();
    registry.Register<AnalyticsSettings>();
    // Its names are not interchangeable with those of the remote-config enumeration: "D2D" here is
    // a different string from "DevToDev" there, and this table has no "None".
    registry.Enum<TutorialAnalyticsStagesConfig::SDK>("toolkit::TutorialAnalyticsStagesConfig::SDK",
                                                      {{"D2D", TutorialAnalyticsStagesConfig::SDK::D2D},
                                                       {"Firebase", TutorialAnalyticsStagesConfig::SDK::Firebase},
                                                       {"GameAnalytics", TutorialAnalyticsStagesConfig::SDK::GameAnalytics},
                                                       {"Sabrik", TutorialAnalyticsStagesConfig::SDK::Sabrik}});
    registry.Register<TutorialAnalyticsStagesConfig::TutorialAnalyticsStageData>();
    registry.Register<TutorialAnalyticsStagesConfig::TutorialAnalyticsStage>();
    registry.Register<TutorialAnalyticsStagesConfig>();

    // Scene components.
    registry.Register<ApplicationFocusHandler>();
    registry.Register<TextLinkHandler>();
    registry.Register<UserConsentUI>();
    registry.Register<Decryption>();
    registry.Register<UIElements::LoadingScreen>();
    registry.Register<UIElements::BasicLoadingScreen>();
    registry.Register<ConsentView>();
    registry.Register<WebIndexingSettingsView>();
    registry.Register<LearnMoreAboutWebIndexingButton>();
    // A settings type among the components, placed just ahead of the rate-us animation.
    registry.Register<ScaleAnimationSettings>();
    registry.Register<RateUsScaleAnimation>();
    registry.Register<StarView>();
    registry.Register<RateUsView>();
    registry.Register<ExampleObserverTest>();
}

}  // namespace toolkit
