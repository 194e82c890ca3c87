// IOSAttInit.h — the tracking-permission initialiser on iOS. Its debug line goes to the toolkit logger, which
// prints nothing.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class IOSAttInit final : public toolkit::ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
};

}  // namespace vendors
