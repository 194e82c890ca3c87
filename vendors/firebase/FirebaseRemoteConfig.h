// FirebaseRemoteConfig.h — the app SDK's remote-configuration provider. InitAsync waits on a new completion source
// until the vendor's fetch-and-activate step completes it (or fails it); it never reports itself initialised, so the
// remote-configuration manager keeps serving local defaults from it.
#pragma once

#include <optional>

#include "vendors/common/VendorRemoteConfig.h"

namespace vendors {

class FirebaseRemoteConfig final : public VendorRemoteConfig {
public:
    // Replaces any earlier completion source; completes when the new one completes (its result is not used) and
    // fails when it fails.
    engine::Task<> InitAsync() override;
    bool IsInitialized() override { return false; }

    // The source the latest InitAsync waits on, for the vendor's fetch-and-activate callback; null before InitAsync.
    engine::TaskCompletionSource<bool>* CompletionSource() {
        return _taskCompletionSource ? &*_taskCompletionSource : nullptr;
    }

private:
    std::optional<engine::TaskCompletionSource<bool>> _taskCompletionSource;
    bool _isFetched = false;  // for the vendor's fetch step
};

}  // namespace vendors
