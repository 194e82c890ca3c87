#include "vendors/ios/IOSAttInit.h"

#include "toolkit/utils/TorvexGamesLoger.h"

namespace vendors {

engine::Task<> IOSAttInit::InitializeAsync() {
    // Vendor step: ask for the tracking permission when it has not been decided.
    return engine::Task<>::Completed();
}

void IOSAttInit::DebugInitilize() { toolkit::TorvexGamesLoger::DebugLog("[SDKes] IOS ATT Initilize"); }

}  // namespace vendors
