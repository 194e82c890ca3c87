/*
 * Enters the vendor adapter classes in the engine's type registry, each under the text "vendors::"
 * plus its class name. RegisterTypes is a flat list of VENDOR_TYPE lines; each passes the class
 * and its spelling to the Register template, which gives the registry a callback that sets the
 * name. Nothing registers itself at load time, so these names come from here only once
 * RegisterTypes has been called. A class left out of the list still compiles, but this function
 * does not register it.
 */
#include "vendors/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "vendors/applovin/ApplovingAds.h"
#include "vendors/applovin/ApplovingInit.h"
#include "vendors/appsflyer/AppsFlyerDesignEventsTracker.h"
#include "vendors/appsflyer/AppsFlyerInit.h"
#include "vendors/bright/BrightConsent.h"
#include "vendors/bright/BrightSDKInit.h"
#include "vendors/bright/ChoiceListener.h"
#include "vendors/common/DefaultValueGetter.h"
#include "vendors/common/RemoteValueException.h"
#include "vendors/common/VendorRemoteConfig.h"
#include "vendors/common/VendorTracker.h"
#include "vendors/devtodev/DevToDevBuildPipelineHelper.h"
#include "vendors/devtodev/DevToDevInit.h"
#include "vendors/devtodev/DevToDevPushNotificationListener.h"
#include "vendors/devtodev/DevToDevPushNotificationService.h"
#include "vendors/devtodev/DevToDevRemoteConfig.h"
#include "vendors/devtodev/DevToDevRemoteConfigListener.h"
#include "vendors/devtodev/DevToDevRemoteValue.h"
#include "vendors/devtodev/DevToDevTrackers.h"
#include "vendors/firebase/FBDesignEventTracker.h"
#include "vendors/firebase/FBIntValue.h"
#include "vendors/firebase/FirebaseCrashlytics.h"
#include "vendors/firebase/FirebaseImpressionHandler.h"
#include "vendors/firebase/FirebaseInit.h"
#include "vendors/firebase/FirebasePushNotificationService.h"
#include "vendors/firebase/FirebaseRemoteConfig.h"
#include "vendors/firebase/FirebaseValues.h"
#include "vendors/gameanalytics/GameAnalyticsInit.h"
#include "vendors/gameanalytics/GameAnalyticsRemoteConfig.h"
#include "vendors/gameanalytics/GameAnalyticsTrackers.h"
#include "vendors/gameanalytics/GameAnalyticsValues.h"
#include "vendors/gameservices/GameServicesInit.h"
#include "vendors/googleplay/AndroidTune.h"
#include "vendors/googleplay/GooglePlayRateUs.h"
#include "vendors/ios/IOSAttInit.h"
#include "vendors/ios/IOSRateUs.h"
#include "vendors/pellix/PellixConfigHelper.h"
#include "vendors/pellix/PellixRemoteConfig.h"
#include "vendors/pellix/PellixValues.h"
#include "vendors/sabrik/SabrikAds.h"
#include "vendors/sabrik/SabrikInit.h"
#include "vendors/sabrik/SabrikRateUs.h"
#include "vendors/sabrik/SabrikTrackers.h"

namespace vendors {

namespace {
// The registered name is the class's own, so it cannot drift from it.
template <class T>
void Register(engine::TypeRegistry& registry, const char* name) {
    // The lambda copies the pointer, not the characters, so name must stay valid for as long as
    // the registry may run the callback. The string literals made by VENDOR_TYPE do, as they last
    // for the whole process; a temporary string's c_str() would not. Only the name is set here, no
    // fields.
    registry.Register<T>([name](engine::TypeBuilder<T>& b) { b.Name(std::string("vendors::") + name); });
}
}  // namespace

// #T turns the argument into text: VENDOR_TYPE(FBIntValue) becomes Register<FBIntValue>(registry,
// "FBIntValue"), registered as "vendors::FBIntValue". The macro needs a variable called registry
// in scope, and T must be written without its namespace, or the prefix would appear twice.
#define VENDOR_TYPE(T) Register<T>(registry, #T)

// To add a class, include its header above and add one line to the fitting group; the groups are
// for the reader and do not affect the names.
void RegisterTypes(engine::TypeRegistry& registry) {
    // SDK initialisers and the build-time step.
    VENDOR_TYPE(ApplovingInit);
    // A scene component, whereas ApplovingInit above is a plain class; both register the same way,
    // since only a name is supplied.
    VENDOR_TYPE(AppsFlyerInit);
    VENDOR_TYPE(DevToDevInit);
    VENDOR_TYPE(DevToDevBuildPipelineHelper);
    VENDOR_TYPE(FirebaseInit);
    VENDOR_TYPE(FirebaseImpressionHandler);
    VENDOR_TYPE(FirebaseCrashlytics);
    VENDOR_TYPE(GameAnalyticsInit);
    VENDOR_TYPE(AndroidTune);
    VENDOR_TYPE(IOSAttInit);
    VENDOR_TYPE(SabrikInit);
    VENDOR_TYPE(BrightSDKInit);
    VENDOR_TYPE(GameServicesInit);

    // Ad, consent and review adapters.
    VENDOR_TYPE(ApplovingAds);
    VENDOR_TYPE(SabrikAds);
    // This line supplies only the name. The class's constructor takes a consent initialiser and
    // looks for a BrightSDKInit, which has its own line above.
    VENDOR_TYPE(BrightConsent);
    VENDOR_TYPE(ChoiceListener);
    VENDOR_TYPE(GooglePlayRateUs);
    VENDOR_TYPE(IOSRateUs);
    VENDOR_TYPE(SabrikRateUs);

    // Analytics trackers: the tracker lists find them by these names.
    VENDOR_TYPE(VendorTracker);
    // Matching is by text, so renaming a class also changes its registered name: this one is
    // "vendors::GALevelTracker", and a list that still holds an older spelling would no longer
    // find it.
    VENDOR_TYPE(GALevelTracker);
    VENDOR_TYPE(DTDCustomEventTracker);
    VENDOR_TYPE(DTDHardCurrencyTracker);
    VENDOR_TYPE(DTDLevelCompleteTracker);
    VENDOR_TYPE(DTDLevelFailTracker);
    VENDOR_TYPE(DTDLevelStartTracker);
    VENDOR_TYPE(DTDLevelUpTracker);
    VENDOR_TYPE(DTDSendCurrentBalance);
    VENDOR_TYPE(DTDSoftCurrencyTracker);
    VENDOR_TYPE(DTDTutorialCompleteTracker);
    VENDOR_TYPE(DTDTutorialStepTracker);
    VENDOR_TYPE(DevToDevEventKeys);
    // Adds nothing to its base VendorTracker, yet needs its own line: Register names exactly the
    // type it is given, and registering a base does not cover the classes derived from it.
    VENDOR_TYPE(AppsFlyerDesignEventsTracker);
    VENDOR_TYPE(FBDesignEventTracker);
    VENDOR_TYPE(GADesignEventTracker);
    VENDOR_TYPE(GALevelStartTracker);
    VENDOR_TYPE(GALevelFinishTracker);
    VENDOR_TYPE(GALevelFailTracker);
    VENDOR_TYPE(SabrikDesignEventTracker);
    VENDOR_TYPE(SabrikExtraLevelCompleteTracker);
    VENDOR_TYPE(SabrikExtraLevelFailTracker);
    VENDOR_TYPE(SabrikExtraLevelStartTracker);
    VENDOR_TYPE(SabrikHardCurrencyTracker);
    VENDOR_TYPE(SabrikLevelFailTracker);
    VENDOR_TYPE(SabrikLevelFinishTracker);
    VENDOR_TYPE(SabrikLevelStartTracker);
    VENDOR_TYPE(SabrikRewardButtonAppearTracker);
    VENDOR_TYPE(SabrikSoftCurrencyTracker);
    VENDOR_TYPE(SabrikStageCompleteTracker);
    VENDOR_TYPE(SabrikStageFailTracker);
    VENDOR_TYPE(SabrikStageStartTracker);
    VENDOR_TYPE(SabrikTutorialCompleteTracker);
    VENDOR_TYPE(SabrikTutorialStepTracker);

    // Remote-configuration providers and value getters.
    VENDOR_TYPE(VendorRemoteConfig);
    VENDOR_TYPE(DevToDevRemoteConfig);
    VENDOR_TYPE(DevToDevRemoteConfigListener);
    VENDOR_TYPE(FirebaseRemoteConfig);
    VENDOR_TYPE(GameAnalyticsRemoteConfig);
    VENDOR_TYPE(PellixRemoteConfig);
    VENDOR_TYPE(PellixConfigHelper);
    VENDOR_TYPE(DefaultValueGetter);
    VENDOR_TYPE(DevToDevRemoteValue);
    // The getters come in sets of four, bool, float, int and string, for each of the prefixes
    // DevToDev, FB, GA and Pellix. Each kind is a separate class with a separate name, so one line
    // cannot stand for a set.
    VENDOR_TYPE(DevToDevBoolValue);
    VENDOR_TYPE(DevToDevFloatValue);
    VENDOR_TYPE(DevToDevIntValue);
    VENDOR_TYPE(DevToDevStringValue);
    VENDOR_TYPE(FBBoolValue);
    VENDOR_TYPE(FBFloatValue);
    VENDOR_TYPE(FBIntValue);
    VENDOR_TYPE(FBStringValue);
    VENDOR_TYPE(GABoolValue);
    VENDOR_TYPE(GAFloatValue);
    VENDOR_TYPE(GAIntValue);
    VENDOR_TYPE(GAStringValue);
    VENDOR_TYPE(PellixBoolValue);
    VENDOR_TYPE(PellixFloatValue);
    VENDOR_TYPE(PellixIntValue);
    VENDOR_TYPE(PellixStringValue);
    VENDOR_TYPE(RemoteValueException);

    // Push notifications.
    VENDOR_TYPE(DevToDevPushNotificationListener);
    VENDOR_TYPE(DevToDevPushNotificationService);
    // The namespace part is the same for both notification services, so the vendor prefix in the
    // class name is what keeps their registered names apart.
    VENDOR_TYPE(FirebasePushNotificationService);
}

#undef VENDOR_TYPE

}  // namespace vendors
