// DummyAdsInit.h — the built-in SDK initialiser: done at once.
#pragma once

#include "toolkit/interfaces/ISDKInit.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

class DummyAdsInit final : public ISDKInit {
public:
    engine::Task<> InitializeAsync() override {
        TorvexGamesLoger::DebugLog("Dummy Ads Initilized");
        return engine::Task<>::Completed();
    }
    void DebugInitilize() override {}
};

}  // namespace toolkit
