// StateTransitionHolder.h — the data asset listing the states the machine may enter. A state is known by its
// asset name, which is the name of a StateNames member.
//
//   { "type": "framework::StateTransitionHolder",
//     "Transitions": [ { "TargetState": { "asset": "resources/Infrastructure/States/MenuState" } }, ... ] }
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "framework/state_machine/StateTransition.h"

namespace framework {

class StateTransitionHolder final : public engine::DataAsset {
public:
    enum class StateNames { BootstrapState = 0, LoadingState = 1, MenuState = 2, GameState = 3, StoreState = 4, ResultState = 5 };

    std::vector<StateTransition> Transitions;

    // Stamps every listed state with the machine, in list order.
    void Initialize(StateMachine* runner);
    // The first listed state of that asset name (exact, case-sensitive); throws std::out_of_range when none.
    ExitableState& GetState(std::string_view stateName) const;
    // The listed state that is `targetState` itself, or null. Any listed state may follow any state, so
    // `currentState` plays no part.
    ExitableState* CheckTransitions(const ExitableState* currentState, const ExitableState& targetState) const;

    static void Describe(engine::TypeBuilder<StateTransitionHolder>& b) {
        b.Name("framework::StateTransitionHolder").Field("Transitions", &StateTransitionHolder::Transitions);
    }
};

}  // namespace framework
