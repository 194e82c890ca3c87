// DevToDevRemoteConfigListener.h — where the analytics SDK's configuration-change callback reaches the providers.
// The callback must come to the main thread (MainThreadDispatcher) before it raises OnConfigUpdated, since the
// providers raise bus events from it; nothing raises it yet.
#pragma once

#include "engine/core/ConcurrentEvent.h"

namespace vendors {

class DevToDevRemoteConfigListener {
public:
    static inline engine::ConcurrentEvent<> OnConfigUpdated{"DevToDevRemoteConfigListener::OnConfigUpdated"};

    // Vendor step: the vendor's configuration-change callback, posted to the main thread, raises OnConfigUpdated.
};

}  // namespace vendors
