// VendorRemoteConfig.h — the base of the vendors' remote-configuration providers: what they share toward the
// toolkit. An update raises "RemoteConfigUpdated" on the bus with a new, empty payload, on the calling thread (the
// bus belongs to the main thread, so a vendor callback on another thread is posted first).
#pragma once

#include "toolkit/interfaces/IRemoteConfig.h"

namespace vendors {

class VendorRemoteConfig : public toolkit::IRemoteConfig {
public:
    // The configuration's version (empty until the vendor call is written).
    std::string GetConfigVersion() override;
    void RaiseEventConfigUpdated() override;
};

}  // namespace vendors
