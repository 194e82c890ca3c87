// DataEvent.h — the base of events kept as data assets: every object that references the asset raises and
// hears the same event. Delegate semantics are engine::Event's: add appends, remove takes out the last
// equal handler, a raise runs a snapshot in add order, an exception stops it and reaches the raiser.
// Listeners remove themselves (typically in OnDisable): the asset outlives scenes.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class DataEvent : public DataAsset {
public:
    using Listener = std::function<void(Args...)>;

    void Raise(Args... args) { _event.Raise(std::forward<Args>(args)...); }

    HandlerId AddListener(Listener listener) { return _event.Add(std::move(listener)); }
    template <class T, class R, class... P>
    void AddListener(T* object, R (T::*method)(P...)) {
        _event.Add(object, method);
    }
    bool RemoveListener(HandlerId id) { return _event.Remove(id); }
    template <class T, class R, class... P>
    bool RemoveListener(T* object, R (T::*method)(P...)) {
        return _event.Remove(object, method);
    }
    void RemoveAllListeners() { _event.Clear(); }
    std::size_t ListenerCount() const { return _event.HandlerCount(); }

private:
    Event<Args...> _event;
};

}  // namespace engine
