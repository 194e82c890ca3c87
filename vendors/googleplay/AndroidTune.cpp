#include "vendors/googleplay/AndroidTune.h"

#include "engine/core/Log.h"

namespace vendors {

engine::Task<> AndroidTune::InitializeAsync() {
    // Vendor step: tune the Android player for the store.
    return engine::Task<>::Completed();
}

void AndroidTune::DebugInitilize() { engine::Debug::Log("[SDKes] AndroidTune initialized"); }

}  // namespace vendors
