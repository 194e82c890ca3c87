#include "vendors/appsflyer/AppsFlyerInit.h"

#include "engine/core/Log.h"

namespace vendors {

engine::Task<> AppsFlyerInit::InitializeAsync() {
    // Vendor step: start the attribution SDK with its key, this object receiving its callbacks.
    return engine::Task<>::Completed();
}

void AppsFlyerInit::DebugInitilize() { engine::Debug::Log("[SDKes] AppsFlyer Initilize"); }

}  // namespace vendors
