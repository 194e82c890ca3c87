// StateMachine.h — the application's state machine over the states its transition holder lists.
//
// Entering a state exits the current one (its OnExit runs while it is still current), makes the new one
// current and raises its OnEnter. A refused entry (a state the holder does not list, or the current state
// again) is logged and still raises OnEnter. An UpdatableState is ticked at the end of every frame while it
// is current, through the runner of timed sequences; entering it while current adds a second tick.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "framework/infrastructure/ICoroutineRunner.h"
#include "framework/infrastructure/IService.h"
#include "framework/state_machine/ExitableState.h"
#include "framework/state_machine/StateTransitionHolder.h"

namespace engine {
class Transform;
}
namespace engine::di {
class Container;
}

namespace framework {

class ScriptableState;
class UpdatableState;
template <class TPayload>
class PlayloadedState;

class StateMachine final : public IService {
public:
    static constexpr std::string_view StateTransitionHolderPath = "Infrastructure/StateTransitionHolder";

    // Stamps every state the holder lists with this machine.
    explicit StateMachine(StateTransitionHolder& stateTransitionHolder);
    ~StateMachine() override;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Builds the machine on the shipped holder at once and binds it as the single StateMachine; its runner
    // is injected when the container is built. A second binding throws before any state is stamped.
    static void InitializeService(engine::di::Container& container, engine::Transform& parentTransform);

    // Null until the first accepted change.
    ExitableState* currentState() const { return _currentState.Get(); }
    // The listed state of that asset name; throws std::out_of_range when the holder lists none.
    ExitableState& GetState(std::string_view stateName) const;

    void EnterState(ScriptableState& state);
    template <class TPayload>
    void EnterState(PlayloadedState<TPayload>& state, TPayload payload) {
        ChangeState(state);
        state.OnEnter.Raise(payload);
    }
    // The change step of both entries; false (logged) when refused.
    bool ChangeState(ExitableState& state);

    // The container injects the runner; code that builds a machine itself hands it in here.
    void SetCoroutineRunner(ICoroutineRunner* runner) { _coroutineRunner = engine::Ref<ICoroutineRunner>(runner); }

    static void Describe(engine::TypeBuilder<StateMachine>& b);

private:
    struct TickLink;
    void StartTick(UpdatableState& state);

    engine::Ref<StateTransitionHolder> _stateTransitionHolder;
    engine::Ref<ExitableState> _currentState;
    engine::Ref<ICoroutineRunner> _coroutineRunner;
    // Tick sequences hold a weak view of it: once the machine is gone they end at their next step.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace framework
