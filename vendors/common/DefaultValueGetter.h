// DefaultValueGetter.h — the base of the vendors' typed remote-value getters: until a vendor read is written, every
// read answers the caller's default.
#pragma once

#include <string>

#include "toolkit/interfaces/IRemoteConfigValueGetter.h"

namespace vendors {

class DefaultValueGetter : public toolkit::IRemoteConfigValueGetter {
public:
    // Vendor step (each): read the vendor's value for `id` as the type asked for.
    int TryGetInt(const std::string& /*id*/, int defautValue) override { return defautValue; }
    float TryGetFloat(const std::string& /*id*/, float defautValue) override { return defautValue; }
    std::string TryGetString(const std::string& /*id*/, std::string defautValue) override { return defautValue; }
    bool TryGetBool(const std::string& /*id*/, bool defautValue) override { return defautValue; }
};

}  // namespace vendors
