// AndroidTune.h — the store's initialiser on Android.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class AndroidTune final : public toolkit::ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
};

}  // namespace vendors
