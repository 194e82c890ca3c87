/*
 * Keeps a map from id to state machine and binds itself in the container as a single instance.
 * Lookup and deletion both work on that map, whose entries hold plain pointers. Create resolves
 * the runner first, and the service keeps its address, so the runner must outlive the service.
 */
#include "framework/state_machine/StateMachineService.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace framework {

std::unique_ptr<StateMachineService> StateMachineService::Create(engine::di::Container& container) {
    return std::make_unique<StateMachineService>(container.Resolve<ICoroutineRunner>());
}

void StateMachineService::InitializeService(engine::di::Container& container, engine::Transform& /*parentTransform*/) {
    container.Bind<StateMachineService>().FromNew().AsSingle().NonLazy();
}

void StateMachineService::CreateStateMachine(const std::string& /*id*/, StateTransitionHolder& /*transitionHolder*/) {}

// Drops the map entry without destroying the machine or holder it points to; an unknown id is a
// no-op.
void StateMachineService::DeleteStateMachine(const std::string& id) { _stateMachines.erase(id); }

StateMachine& StateMachineService::GetStateMachine(const std::string& id) const {
    auto it = _stateMachines.find(id);
    // An entry with a null machine counts as missing, so the dereference below never sees null.
    if (it == _stateMachines.end() || !it->second.StateMachine)
        throw std::out_of_range("StateMachineService StateMachine with this id: " + id + " does not exist");
    return *it->second.StateMachine;
}

void StateMachineService::Describe(engine::TypeBuilder<StateMachineService>& b) {
    b.Name("framework::StateMachineService")
        .Marker<IService>()
        .Static<TypeInitializer::ServiceInitializer>(TypeInitializer::InitializeServiceName,
                                                     &StateMachineService::InitializeService);
}

}  // namespace framework
