// FirebaseCrashlytics.h — the crash-reporting service's initialiser: it hooks the service up once the app is
// initialised.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class FirebaseCrashlytics final : public toolkit::ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
    void Subscribe();
};

}  // namespace vendors
