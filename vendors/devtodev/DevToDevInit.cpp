#include "vendors/devtodev/DevToDevInit.h"

#include "engine/core/Log.h"

namespace vendors {

engine::Task<> DevToDevInit::InitializeAsync() {
    // Vendor step: start the analytics SDK with its key.
    return engine::Task<>::Completed();
}

void DevToDevInit::DebugInitilize() { engine::Debug::Log("[SDKes] DevToDevInit Initilize"); }

}  // namespace vendors
