#include "vendors/sabrik/SabrikInit.h"

#include "engine/core/Log.h"

namespace vendors {

engine::Task<> SabrikInit::InitializeAsync() {
    // Vendor step: start the SDK wrapper.
    return engine::Task<>::Completed();
}

void SabrikInit::DebugInitilize() { engine::Debug::Log("[SDKes] Sabrik Initilize"); }

}  // namespace vendors
