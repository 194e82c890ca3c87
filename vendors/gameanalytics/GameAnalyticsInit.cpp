#include "vendors/gameanalytics/GameAnalyticsInit.h"

#include "engine/core/Log.h"

namespace vendors {

engine::Task<> GameAnalyticsInit::InitializeAsync() {
    // Vendor step: start the game-analytics SDK with its keys.
    return engine::Task<>::Completed();
}

void GameAnalyticsInit::DebugInitilize() { engine::Debug::Log("[SDKes] GameAnalytics Initilize"); }

}  // namespace vendors
