// GameAnalyticsInit.h — the game-analytics SDK's initialiser.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"

namespace vendors {

class GameAnalyticsInit final : public toolkit::ISDKInit {
public:
    engine::Task<> InitializeAsync() override;
    void DebugInitilize() override;
};

}  // namespace vendors
