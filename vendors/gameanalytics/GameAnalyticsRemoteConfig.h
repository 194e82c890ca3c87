// GameAnalyticsRemoteConfig.h — the game-analytics SDK's remote-configuration provider, with a wait for the
// vendor's readiness: WaitUntilIsReady reads IsConfigReady, waits 1000 ms of real time, and ends after the wait that
// followed a true reading (never, while the vendor is not ready). A wait whose provider is destroyed ends with
// engine::OperationCanceledException at its next look.
#pragma once

#include <memory>

#include "vendors/common/VendorRemoteConfig.h"

namespace vendors {

class GameAnalyticsRemoteConfig : public VendorRemoteConfig {
public:
    GameAnalyticsRemoteConfig() = default;
    GameAnalyticsRemoteConfig(const GameAnalyticsRemoteConfig&) = delete;
    GameAnalyticsRemoteConfig& operator=(const GameAnalyticsRemoteConfig&) = delete;

    engine::Task<> InitAsync() override;
    bool IsInitialized() override { return _isInited; }

    // Waits until the vendor is ready, then raises "RemoteConfigUpdated". Nothing calls it.
    engine::Task<> CheckForConfigUpdate();
    engine::Task<> WaitUntilIsReady();
    // The vendor's readiness (false until the vendor call is written).
    virtual bool IsConfigReady();

private:
    bool _isInited = false;
    std::shared_ptr<GameAnalyticsRemoteConfig*> _self = std::make_shared<GameAnalyticsRemoteConfig*>(this);
};

}  // namespace vendors
