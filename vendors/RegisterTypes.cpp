#include "vendors/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "vendors/applovin/ApplovingAds.h"
#include "vendors/applovin/ApplovingInit.h"
#include "vendors/appsflyer/AppsFlyerInit.h"
#include "vendors/bright/BrightConsent.h"
#include "vendors/bright/BrightSDKInit.h"
#include "vendors/bright/ChoiceListener.h"
#include "vendors/devtodev/DevToDevBuildPipelineHelper.h"
#include "vendors/devtodev/DevToDevInit.h"
#include "vendors/firebase/FirebaseCrashlytics.h"
#include "vendors/firebase/FirebaseImpressionHandler.h"
#include "vendors/firebase/FirebaseInit.h"
#include "vendors/gameanalytics/GameAnalyticsInit.h"
#include "vendors/gameservices/GameServicesInit.h"
#include "vendors/googleplay/AndroidTune.h"
#include "vendors/googleplay/GooglePlayRateUs.h"
#include "vendors/ios/IOSAttInit.h"
#include "vendors/ios/IOSRateUs.h"
#include "vendors/sabrik/SabrikAds.h"
#include "vendors/sabrik/SabrikInit.h"
#include "vendors/sabrik/SabrikRateUs.h"

namespace vendors {

namespace {
// The registered name is the class's own, so it cannot drift from it.
template <class T>
void Register(engine::TypeRegistry& registry, const char* name) {
    registry.Register<T>([name](engine::TypeBuilder<T>& b) { b.Name(std::string("vendors::") + name); });
}
}  // namespace

#define VENDOR_TYPE(T) Register<T>(registry, #T)

void RegisterTypes(engine::TypeRegistry& registry) {
    // SDK initialisers and the build-time step.
    VENDOR_TYPE(ApplovingInit);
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
    VENDOR_TYPE(BrightConsent);
    VENDOR_TYPE(ChoiceListener);
    VENDOR_TYPE(GooglePlayRateUs);
    VENDOR_TYPE(IOSRateUs);
    VENDOR_TYPE(SabrikRateUs);
}

#undef VENDOR_TYPE

}  // namespace vendors
