#include "vendors/pellix/PellixRemoteConfig.h"

namespace vendors {

engine::Task<> PellixRemoteConfig::InitAsync() {
    // Vendor step: start the SDK's configuration (PellixConfigHelper::UpdateConfig keeps its document).
    _isInited = true;
    return engine::Task<>::Completed();
}

}  // namespace vendors
