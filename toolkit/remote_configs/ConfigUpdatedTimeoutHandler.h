// ConfigUpdatedTimeoutHandler.h — the 30-second wait for a first configuration update: a real-time delay on the
// runtime current when it starts, so the callback runs on the main thread; Cancel leaves nothing to run.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Task.h"

namespace toolkit {

class ConfigUpdatedTimeoutHandler {
public:
    static constexpr int CONFIG_UPDATE_TIMEOUT_SECONDS = 30;

    ConfigUpdatedTimeoutHandler() = default;
    ~ConfigUpdatedTimeoutHandler() { Cancel(); }
    ConfigUpdatedTimeoutHandler(const ConfigUpdatedTimeoutHandler&) = delete;
    ConfigUpdatedTimeoutHandler& operator=(const ConfigUpdatedTimeoutHandler&) = delete;

    // Runs `callback` once the time-out has passed, unless cancelled first.
    void OnTimeOut(std::function<void()> callback);
    void Cancel() { _timeoutCancellationTokenSource.Cancel(); }

private:
    engine::CancellationTokenSource _timeoutCancellationTokenSource;
};

}  // namespace toolkit
