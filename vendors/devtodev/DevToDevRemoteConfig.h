// DevToDevRemoteConfig.h — the analytics SDK's remote-configuration provider. Each InitAsync adds its
// RaiseEventConfigUpdated to the listener's static event once more; the provider takes every one of them out when
// destroyed, so the static event never outlives it.
#pragma once

#include "vendors/common/VendorRemoteConfig.h"

namespace vendors {

class DevToDevRemoteConfig final : public VendorRemoteConfig {
public:
    DevToDevRemoteConfig() = default;
    ~DevToDevRemoteConfig() override;
    DevToDevRemoteConfig(const DevToDevRemoteConfig&) = delete;
    DevToDevRemoteConfig& operator=(const DevToDevRemoteConfig&) = delete;

    engine::Task<> InitAsync() override;
    bool IsInitialized() override { return _isInited; }

private:
    bool _isInited = false;
};

}  // namespace vendors
