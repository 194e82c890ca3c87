// IntPayloadState.h — a state entered with an integer.
#pragma once

#include "framework/state_machine/PlayloadedState.h"

namespace framework {

class IntPayloadState final : public PlayloadedState<int> {
public:
    static void Describe(engine::TypeBuilder<IntPayloadState>& b) {
        b.Name("framework::IntPayloadState").Base<ExitableState>();
    }
};

}  // namespace framework
