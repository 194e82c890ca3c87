// PellixRemoteConfig.h — the Pellix SDK's remote-configuration provider.
#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "vendors/common/VendorRemoteConfig.h"

namespace vendors {

class PellixRemoteConfig final : public VendorRemoteConfig {
public:
    // For the vendor's configuration-change callback; nothing raises it yet.
    engine::ConcurrentEvent<> OnConfigUpdated;

    engine::Task<> InitAsync() override;
    bool IsInitialized() override { return _isInited; }

private:
    bool _isInited = false;
};

}  // namespace vendors
