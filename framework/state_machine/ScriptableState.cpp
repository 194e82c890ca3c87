/*
 * Forwards entry to the owning machine, which raises OnEnter itself, whereas Ready raises its
 * event directly.
 */
#include "framework/state_machine/ScriptableState.h"

#include "engine/core/Log.h"
#include "framework/state_machine/StateMachine.h"

namespace framework {

void ScriptableState::Enter() {
    // Logged before the check, so this line records a request and not a completed entry.
    engine::Debug::Log("Enter:   " + Name());
    if (!_stateMachine) {
        engine::Debug::LogError("Cannot enter state " + Name() + ": no state machine lists it");
        return;
    }
    _stateMachine->EnterState(*this);
}

void ScriptableState::Ready() {
    engine::Debug::Log("Ready:   " + Name());
    OnReady.Raise();
}

}  // namespace framework
