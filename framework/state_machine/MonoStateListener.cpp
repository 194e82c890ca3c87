/*
 * Connects a listener to the events of its state asset and registers its authored fields. Every
 * state has an exit event, but the plain entry event belongs to ScriptableState, hence the cast
 * before using it.
 */
#include "framework/state_machine/MonoStateListener.h"

#include "framework/state_machine/ScriptableState.h"

namespace framework {

void MonoStateListener::Subscribe() {
    ExitableState* state = _exitableState.Get();
    if (!state) return;
    state->OnExit.Add(this, &MonoStateListener::OnExit);
    if (auto* scriptable = dynamic_cast<ScriptableState*>(state)) scriptable->OnEnter.Add(this, &MonoStateListener::OnEnter);
}

void MonoStateListener::Unsubscribe() {
    ExitableState* state = _exitableState.Get();
    // The field is read afresh here, so it must still name the state that was subscribed to;
    // otherwise the handlers stay on the former one.
    if (!state) return;
    if (auto* scriptable = dynamic_cast<ScriptableState*>(state)) scriptable->OnEnter.Remove(this, &MonoStateListener::OnEnter);
    state->OnExit.Remove(this, &MonoStateListener::OnExit);
}

void MonoStateListener::Describe(engine::TypeBuilder<MonoStateListener>& b) {
    b.Name("framework::MonoStateListener")
        .Field("_exitableState", &MonoStateListener::_exitableState)
        .Field("OnEnterEvent", &MonoStateListener::OnEnterEvent)
        .Field("OnExitEvent", &MonoStateListener::OnExitEvent);
}

}  // namespace framework
