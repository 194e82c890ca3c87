// StateMachineService.h — a registry of further state machines by id. Nothing registers one, so every lookup
// fails.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "framework/infrastructure/ICoroutineRunner.h"
#include "framework/infrastructure/IService.h"

namespace engine {
class Transform;
}
namespace engine::di {
class Container;
}

namespace framework {

class StateMachine;
class StateTransitionHolder;

class StateMachineService final : public IService {
public:
    struct StateMachineValue {
        framework::StateMachine* StateMachine = nullptr;
        StateTransitionHolder* TransitionHolder = nullptr;
    };

    explicit StateMachineService(ICoroutineRunner& coroutineRunner) : _coroutineRunner(&coroutineRunner) {}
    // How the container makes it.
    static std::unique_ptr<StateMachineService> Create(engine::di::Container& container);

    static void InitializeService(engine::di::Container& container, engine::Transform& parentTransform);

    // Registers nothing: machines are never made by id.
    void CreateStateMachine(const std::string& id, StateTransitionHolder& transitionHolder);
    void DeleteStateMachine(const std::string& id);
    // Throws std::out_of_range for an id that is not registered.
    StateMachine& GetStateMachine(const std::string& id) const;

    static void Describe(engine::TypeBuilder<StateMachineService>& b);

private:
    std::map<std::string, StateMachineValue, std::less<>> _stateMachines;
    ICoroutineRunner* _coroutineRunner;
};

}  // namespace framework
