// PayloadedStateListener.h — a state listener that also hears a payload state's entry: it raises OnEnterEvent,
// then PayloadEntered with the payload.
#pragma once

#include <type_traits>

#include "engine/core/Event.h"
#include "framework/state_machine/MonoStateListener.h"
#include "framework/state_machine/PlayloadedState.h"

namespace framework {

template <class TState, class TData>
class PayloadedStateListener : public MonoStateListener {
    static_assert(std::is_base_of_v<PlayloadedState<TData>, TState>);

public:
    engine::Event<TData> PayloadEntered;

    void OnEnterPayload(TData payload) {
        OnEnterEvent.Invoke();
        PayloadEntered.Raise(payload);
    }

protected:
    void Subscribe() override {
        MonoStateListener::Subscribe();
        if (auto* state = dynamic_cast<TState*>(_exitableState.Get()))
            state->OnEnter.Add(this, &PayloadedStateListener::OnEnterPayload);
    }
    void Unsubscribe() override {
        MonoStateListener::Unsubscribe();
        if (auto* state = dynamic_cast<TState*>(_exitableState.Get()))
            state->OnEnter.Remove(this, &PayloadedStateListener::OnEnterPayload);
    }
};

}  // namespace framework
