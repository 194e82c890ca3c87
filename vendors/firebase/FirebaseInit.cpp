#include "vendors/firebase/FirebaseInit.h"

#include <exception>

#include "engine/core/Log.h"

namespace vendors {

engine::Task<> FirebaseInit::InitializeAsync() {
    // Vendor step: check the app's dependencies and initialise it; its callback sets IsInited and raises
    // OnInitComplete.
    return engine::Task<>::Completed();
}

void FirebaseInit::DebugInitilize() { engine::Debug::Log("[SDKes] FirebaseApp Initilize"); }

engine::Task<> FirebaseInit::SubscribeUnlessInited(void (*onInitComplete)()) {
    if (IsInited()) return engine::Task<>::Completed();
    try {
        OnInitComplete.Add(onInitComplete);
    } catch (...) {
        return engine::Task<>::FromException(std::current_exception());
    }
    return engine::Task<>::Completed();
}

}  // namespace vendors
