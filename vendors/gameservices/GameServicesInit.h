// GameServicesInit.h — the initialiser of the engine maker's game services.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class GameServicesInit final : public toolkit::ISDKInit {
public:
    // The services' environments, for the vendor's initialisation; not used yet.
    static constexpr const char* TEST_ENVIRONMENT = "test";
    static constexpr const char* PRODUCTION_ENVIRONMENT = "production";

    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
};

}  // namespace vendors
