// SabrikInit.h — the initialiser of the SDK wrapper.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class SabrikInit final : public toolkit::ISDKInit {
public:
    // For the vendor's initialisation; not used yet.
    static constexpr float INITIALIZATION_TIMEOUT = 50;

    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
};

}  // namespace vendors
