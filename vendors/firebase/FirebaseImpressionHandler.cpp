#include "vendors/firebase/FirebaseImpressionHandler.h"

#include "engine/core/Log.h"
#include "vendors/firebase/FirebaseInit.h"

namespace vendors {

namespace {
void OnFirebaseInitComplete() {
    // Vendor step: hook the analytics service up (Subscribe) once the app is initialised.
}
}  // namespace

engine::Task<> FirebaseImpressionHandler::InitializeAsync() {
    return FirebaseInit::SubscribeUnlessInited(&OnFirebaseInitComplete);
}

void FirebaseImpressionHandler::DebugInitilize() { engine::Debug::Log("[SDKes] Firebase Analytics Initilize"); }

void FirebaseImpressionHandler::Subscribe() {
    // Vendor step: subscribe to the ad SDK's impression callbacks and log each impression to analytics.
}

}  // namespace vendors
