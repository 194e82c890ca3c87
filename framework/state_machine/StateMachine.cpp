#include "framework/state_machine/StateMachine.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Errors.h"
#include "engine/di/Injection.h"
#include "framework/infrastructure/MissingResourceError.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "framework/state_machine/UpdatableState.h"

namespace framework {

// What a tick sequence shares with the exit handler that stops it: the handler removes itself once it has
// run, and the sequence removes it when it ends on its own, so states do not gather dead handlers.
struct StateMachine::TickLink {
    engine::Ref<UpdatableState> state;
    engine::HandlerId exitHandler;

    void Detach() {
        if (UpdatableState* s = state.Get(); s && exitHandler) s->OnExit.Remove(exitHandler);
        exitHandler = {};
    }
};

namespace {

// Checks at once and after every tick that the state is still current; the check after the wait only
// guards against the machine or the state having gone meanwhile.
engine::Coroutine TickWhileCurrent(const StateMachine* machine, std::weak_ptr<const bool> machineAlive,
                                   engine::Ref<UpdatableState> state, std::function<void()> detach) {
    auto isCurrent = [&] {
        return !machineAlive.expired() && state && machine->currentState() == state.Get();
    };
    while (isCurrent()) {
        co_yield engine::WaitForEndOfFrame{};
        if (machineAlive.expired() || !state) break;
        state->OnUpdate.Raise();
    }
    detach();
}

}  // namespace

StateMachine::StateMachine(StateTransitionHolder& stateTransitionHolder)
    : _stateTransitionHolder(&stateTransitionHolder) {
    stateTransitionHolder.Initialize(this);
}

StateMachine::~StateMachine() {
    // Shared state assets outlive the machine: leave none pointing at it.
    if (StateTransitionHolder* holder = _stateTransitionHolder.Get())
        for (const StateTransition& transition : holder->Transitions)
            if (ExitableState* state = transition.TargetState.Get(); state && state->GetStateMachine() == this)
                state->Initialize(nullptr);
}

void StateMachine::InitializeService(engine::di::Container& container, engine::Transform& /*parentTransform*/) {
    if (container.HasBinding<StateMachine>())
        throw engine::di::BindingError(
            "'framework::StateMachine' is already bound: a second machine would take over the same state assets");
    auto& holder = LoadRequiredResource<StateTransitionHolder>(StateTransitionHolderPath);
    container.Bind<StateMachine>().FromInstance(std::make_unique<StateMachine>(holder)).AsSingle().NonLazy();
}

ExitableState& StateMachine::GetState(std::string_view stateName) const {
    return _stateTransitionHolder->GetState(stateName);
}

bool StateMachine::ChangeState(ExitableState& state) {
    StateTransitionHolder* holder = _stateTransitionHolder.Get();
    ExitableState* listed = holder ? holder->CheckTransitions(currentState(), state) : nullptr;
    if (!listed) {
        engine::Debug::LogError("Cannot enter state " + state.Name());
        return false;
    }
    if (currentState() == &state) {
        engine::Debug::LogError("Cannot enter active state " + state.Name());
        return false;
    }
    if (ExitableState* leaving = currentState()) leaving->OnExit.Raise();
    _currentState = listed;
    engine::Debug::Log("<color=green>Current state: </color>" + listed->Name());
    return true;
}

void StateMachine::EnterState(ScriptableState& state) {
    ChangeState(state);
    if (auto* updatable = dynamic_cast<UpdatableState*>(&state)) StartTick(*updatable);
    state.OnEnter.Raise();
}

void StateMachine::StartTick(UpdatableState& state) {
    if (!_coroutineRunner) {
        engine::Debug::LogError("Cannot tick state " + state.Name() + ": the state machine has no coroutine runner");
        return;
    }
    auto link = std::make_shared<TickLink>();
    link->state = &state;
    engine::Coroutine tick = TickWhileCurrent(this, _alive, &state, [link] { link->Detach(); });
    _coroutineRunner->StartCoroutine(tick);
    if (tick.IsDone()) return;  // not current: it ended at its first check
    // Leaving the state stops its tick at once, before the next end of frame.
    link->exitHandler = state.OnExit.Add([runner = _coroutineRunner, tick, link] {
        if (ICoroutineRunner* r = runner.Get()) r->StopCoroutine(tick);
        link->Detach();
    });
}

void StateMachine::Describe(engine::TypeBuilder<StateMachine>& b) {
    b.Name("framework::StateMachine")
        .Marker<IService>()
        .Static<TypeInitializer::ServiceInitializer>(TypeInitializer::InitializeServiceName,
                                                     &StateMachine::InitializeService)
        .Static<engine::di::PlainInjectSig>(engine::di::kInjectName,
                                            engine::di::Field<&StateMachine::_coroutineRunner>());
}

}  // namespace framework
