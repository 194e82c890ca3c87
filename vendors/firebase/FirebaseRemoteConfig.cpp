#include "vendors/firebase/FirebaseRemoteConfig.h"

namespace vendors {

engine::Task<> FirebaseRemoteConfig::InitAsync() {
    _taskCompletionSource.emplace();
    const engine::Task<bool> fetched = _taskCompletionSource->GetTask();
    // Vendor step: fetch and activate the configuration; the result completes _taskCompletionSource.
    co_await fetched;
}

}  // namespace vendors
