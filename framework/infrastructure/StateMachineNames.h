// StateMachineNames.h — names of state machines.
#pragma once

#include <string_view>

namespace framework {

struct StateMachineNames {
    static constexpr std::string_view GameLoopStateMachine = "GameLoopStateMachine";
};

}  // namespace framework
