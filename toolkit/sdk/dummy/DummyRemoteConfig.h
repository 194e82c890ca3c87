// DummyRemoteConfig.h — the built-in remote-configuration provider: initialised at once, no version, no values and
// never an update.
#pragma once

#include "toolkit/interfaces/IRemoteConfig.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

class DummyRemoteConfig final : public IRemoteConfig {
public:
    engine::Task<> InitAsync() override {
        TorvexGamesLoger::DebugLog("[Dummy Inited DummyTempRemoteConfig]");
        _isInitialized = true;
        return engine::Task<>::Completed();
    }
    bool IsInitialized() override { return _isInitialized; }
    std::string GetConfigVersion() override { return {}; }
    void RaiseEventConfigUpdated() override {}
    template <class T>
    T TryGetValue(const std::string&, T defaultValue) {
        return defaultValue;
    }

private:
    bool _isInitialized = false;
};

}  // namespace toolkit
