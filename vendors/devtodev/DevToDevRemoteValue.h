// DevToDevRemoteValue.h — the analytics SDK's value record, which takes the local defaults of its keys, and its
// four typed getters.
#pragma once

#include "toolkit/interfaces/IRemoteConfigValue.h"
#include "vendors/common/DefaultValueGetter.h"

namespace vendors {

class DevToDevRemoteValue : public toolkit::IRemoteConfigValue {
public:
    void SetDefaultValue(const std::string& /*id*/, std::any /*defValue*/) override {
        // Vendor step: hand the key's local default to the vendor.
    }
};

class DevToDevBoolValue final : public DevToDevRemoteValue, public DefaultValueGetter {};
class DevToDevFloatValue final : public DevToDevRemoteValue, public DefaultValueGetter {};
class DevToDevIntValue final : public DevToDevRemoteValue, public DefaultValueGetter {};
class DevToDevStringValue final : public DevToDevRemoteValue, public DefaultValueGetter {};

}  // namespace vendors
