// FirebaseImpressionHandler.h — the analytics service's initialiser: it hooks the service up once the app is
// initialised.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class FirebaseImpressionHandler final : public toolkit::ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
    void Subscribe();
};

}  // namespace vendors
