// PlayloadedState.h — a state entered with a value that its listeners receive; it is never ticked.
#pragma once

#include <utility>

#include "engine/core/Log.h"
#include "framework/state_machine/ExitableState.h"
#include "framework/state_machine/StateMachine.h"

namespace framework {

template <class TPayload>
class PlayloadedState : public ExitableState, public virtual IPayloadedState<TPayload> {
public:
    engine::Event<TPayload> OnEnter;

    // Asks the owning machine to enter this state with `payload`; on a state no machine lists it logs an
    // error and does nothing else.
    void Enter(TPayload payload) override {
        if (!_stateMachine) {
            engine::Debug::LogError("Cannot enter state " + Name() + ": no state machine lists it");
            return;
        }
        _stateMachine->EnterState(*this, std::move(payload));
    }
};

}  // namespace framework
