#include "toolkit/remote_configs/ConfigUpdatedTimeoutHandler.h"

namespace toolkit {

namespace {
// Resumes on the main thread of the runtime that started it; a cancelled wait ends without the callback.
engine::Task<> WaitThenRun(int milliseconds, engine::CancellationToken token, std::function<void()> callback) {
    try {
        co_await engine::DelayRealtime(milliseconds, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    callback();
}
}  // namespace

void ConfigUpdatedTimeoutHandler::OnTimeOut(std::function<void()> callback) {
    WaitThenRun(CONFIG_UPDATE_TIMEOUT_SECONDS * 1000, _timeoutCancellationTokenSource.Token(), std::move(callback))
        .Forget();  // an error of the callback reaches the engine log
}

}  // namespace toolkit
