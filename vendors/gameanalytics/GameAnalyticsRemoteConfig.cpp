#include "vendors/gameanalytics/GameAnalyticsRemoteConfig.h"

namespace vendors {

engine::Task<> GameAnalyticsRemoteConfig::InitAsync() {
    // Vendor step: ask the vendor for the configuration.
    _isInited = true;
    return engine::Task<>::Completed();
}

engine::Task<> GameAnalyticsRemoteConfig::CheckForConfigUpdate() {
    co_await WaitUntilIsReady();  // ends only while this provider lives
    RaiseEventConfigUpdated();
}

engine::Task<> GameAnalyticsRemoteConfig::WaitUntilIsReady() {
    const std::weak_ptr<GameAnalyticsRemoteConfig*> self = _self;
    for (;;) {
        const bool ready = IsConfigReady();
        co_await engine::DelayRealtime(1000);
        if (self.expired()) throw engine::OperationCanceledException();
        if (ready) co_return;
    }
}

bool GameAnalyticsRemoteConfig::IsConfigReady() {
    // Vendor step: whether the vendor's remote configuration is ready.
    return false;
}

}  // namespace vendors
