// IntStateListener.h — the listener of an IntPayloadState.
#pragma once

#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/PayloadedStateListener.h"

namespace framework {

// Fixes the listener template's state and payload types to IntPayloadState and int; subscribing
// and raising the entry events come from the base classes.
class IntStateListener final : public PayloadedStateListener<IntPayloadState, int> {
public:
    static void Describe(engine::TypeBuilder<IntStateListener>& b) {
        b.Name("framework::IntStateListener").Base<MonoStateListener>();
    }
};

}  // namespace framework
