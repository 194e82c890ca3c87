#include "vendors/bright/BrightSDKInit.h"

#include "engine/core/Log.h"

namespace vendors {

BrightSDKInit::BrightSDKInit() : choiceListener(std::make_shared<ChoiceListener>()) {}

engine::Task<> BrightSDKInit::InitializeAsync() {
    // Vendor step: reach the player class and the current activity, create the vendor's settings and API objects
    // and start it with choiceListener receiving the user's choices.
    return engine::Task<>::Completed();
}

void BrightSDKInit::DebugInitilize() { engine::Debug::Log("[SDKes] BrightSDKInit"); }

}  // namespace vendors
