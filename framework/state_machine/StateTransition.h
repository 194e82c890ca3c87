// StateTransition.h — one state the machine may enter.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "framework/state_machine/ExitableState.h"

namespace framework {

struct StateTransition {
    engine::Ref<ExitableState> TargetState;

    // Stamps the target with its machine.
    void Initialize(StateMachine* runner) const {
        if (ExitableState* state = TargetState.Get()) state->Initialize(runner);
    }

    static void Describe(engine::TypeBuilder<StateTransition>& b) {
        b.Name("framework::StateTransition").Field("TargetState", &StateTransition::TargetState);
    }
};

}  // namespace framework
