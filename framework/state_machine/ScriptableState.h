// ScriptableState.h — the plain state asset, entered without a payload.
#pragma once

#include "framework/state_machine/ExitableState.h"

namespace framework {

class ScriptableState : public ExitableState, public virtual IState {
public:
    engine::Event<> OnEnter;
    engine::Event<> OnReady;

    // Asks the owning machine to enter this state. On a state no machine lists it logs an error and does
    // nothing else.
    void Enter() override;
    // Raises OnReady; the machine's state does not change.
    void Ready();

    static void Describe(engine::TypeBuilder<ScriptableState>& b) {
        b.Name("framework::ScriptableState").Base<ExitableState>();
    }
};

}  // namespace framework
