// ExitableState.h — the base of every state asset: the machine that owns it and its exit event.
//
// States are shared data assets, so their events hold the handlers of every listener that subscribed.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "framework/state_machine/StateInterfaces.h"

namespace framework {

class StateMachine;

class ExitableState : public engine::DataAsset, public virtual IExitableState {
public:
    // Raised by the machine when it leaves this state, while it is still the current state.
    engine::Event<> OnExit;

    // The machine whose transition holder lists this state; null for a state no machine lists.
    StateMachine* GetStateMachine() const { return _stateMachine; }
    void Initialize(StateMachine* stateMachine) { _stateMachine = stateMachine; }

    static void Describe(engine::TypeBuilder<ExitableState>& b) { b.Name("framework::ExitableState"); }

protected:
    ExitableState() = default;

    StateMachine* _stateMachine = nullptr;
};

}  // namespace framework
