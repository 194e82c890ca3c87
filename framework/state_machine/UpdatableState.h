// UpdatableState.h — a state the machine ticks once per frame, at the end of the frame, while it is current.
#pragma once

#include "framework/state_machine/ScriptableState.h"

namespace framework {

class UpdatableState : public ScriptableState, public virtual IUpdatable {
public:
    engine::Event<> OnUpdate;

    void UpdateState() override { OnUpdate.Raise(); }

    static void Describe(engine::TypeBuilder<UpdatableState>& b) {
        b.Name("framework::UpdatableState").Base<ScriptableState>();
    }
};

}  // namespace framework
