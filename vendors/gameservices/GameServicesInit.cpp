#include "vendors/gameservices/GameServicesInit.h"

#include "engine/core/Log.h"

namespace vendors {

engine::Task<> GameServicesInit::InitializeAsync() {
    // Vendor step: initialise the game services in their environment.
    return engine::Task<>::Completed();
}

void GameServicesInit::DebugInitilize() { engine::Debug::Log("[SDKes] GameServices Initilize"); }

}  // namespace vendors
