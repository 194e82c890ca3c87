// DevToDevInit.h — the analytics SDK's initialiser.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class DevToDevInit final : public toolkit::ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
};

}  // namespace vendors
