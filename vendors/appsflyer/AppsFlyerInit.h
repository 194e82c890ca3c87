// AppsFlyerInit.h — the attribution SDK's initialiser. It lives on an object of a scene, as the vendor's callbacks
// need a scene object to reach.
#pragma once

#include "engine/core/Component.h"
#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class AppsFlyerInit final : public engine::Behaviour, public toolkit::ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
};

}  // namespace vendors
