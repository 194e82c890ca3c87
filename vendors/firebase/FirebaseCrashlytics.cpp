#include "vendors/firebase/FirebaseCrashlytics.h"

#include "engine/core/Log.h"
#include "vendors/firebase/FirebaseInit.h"

namespace vendors {

namespace {
void OnFirebaseInitComplete() {
    // Vendor step: hook the crash reporter up (Subscribe) once the app is initialised.
}
}  // namespace

engine::Task<> FirebaseCrashlytics::InitializeAsync() {
    return FirebaseInit::SubscribeUnlessInited(&OnFirebaseInitComplete);
}

void FirebaseCrashlytics::DebugInitilize() { engine::Debug::Log("[SDKes] FirebaseCrashlytics Initilize"); }

void FirebaseCrashlytics::Subscribe() {
    // Vendor step: report uncaught errors to the crash reporter.
}

}  // namespace vendors
