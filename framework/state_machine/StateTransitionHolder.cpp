/*
 * Walks the list of transitions in order to stamp states, find one by name or confirm that one is
 * listed. Entries whose target is unset are passed over.
 */
#include "framework/state_machine/StateTransitionHolder.h"

#include <stdexcept>
#include <string>

namespace framework {

void StateTransitionHolder::Initialize(StateMachine* runner) {
    for (const StateTransition& transition : Transitions) transition.Initialize(runner);
}

ExitableState& StateTransitionHolder::GetState(std::string_view stateName) const {
    for (const StateTransition& transition : Transitions)
        if (ExitableState* state = transition.TargetState.Get(); state && state->Name() == stateName) return *state;
    throw std::out_of_range("The state transition holder '" + Name() + "' lists no state named '" +
                            std::string(stateName) + "'");
}

ExitableState* StateTransitionHolder::CheckTransitions(const ExitableState* /*currentState*/,
                                                       const ExitableState& targetState) const {
    // Compares addresses, not names, so a different asset with the same name is not accepted. The
    // match comes from the list, which gives the caller a non-const pointer.
    for (const StateTransition& transition : Transitions)
        if (transition.TargetState.Get() == &targetState) return transition.TargetState.Get();
    return nullptr;
}

}  // namespace framework
