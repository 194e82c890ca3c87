// MonoStateListener.h — raises authored events when its state is entered or exited. It subscribes on its
// first frame and unsubscribes when destroyed. On a payload state only the exit is heard (see
// PayloadedStateListener for the entry).
#pragma once

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/state_machine/ExitableState.h"

namespace framework {

class MonoStateListener : public engine::Behaviour {
public:
    engine::ActionList OnEnterEvent;
    engine::ActionList OnExitEvent;

    void OnEnter() { OnEnterEvent.Invoke(); }
    void OnExit() { OnExitEvent.Invoke(); }

    ExitableState* GetExitableState() const { return _exitableState.Get(); }
    // Takes effect at the next Subscribe (the first frame); set it before that.
    void SetExitableState(ExitableState* state) { _exitableState = state; }

    static void Describe(engine::TypeBuilder<MonoStateListener>& b);

protected:
    void Start() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    virtual void Subscribe();
    virtual void Unsubscribe();

    engine::Ref<ExitableState> _exitableState;
};

}  // namespace framework
