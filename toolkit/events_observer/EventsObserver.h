// EventsObserver.h — the toolkit's bus of named events.
//
// One engine::Event per name: handlers run synchronously in subscription order, each with the same payload
// (which may be absent); a raise works on the list as it stood when it began; removal takes out the most
// recently added equal handler (same object and member function, or the id a lambda subscription returned).
// The bus catches nothing: a handler's error ends the raise and reaches the raiser. Entries are never removed.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Event.h"
#include "toolkit/events_observer/EventPayload.h"

namespace toolkit {

class EventsObserver {
public:
    using Handler = engine::Event<EventPayload*>;

    template <class T>
    struct EventData {
        T registredActions;
        T connectionCallBack;  // nothing sets or reads it
    };

    EventsObserver() = default;
    EventsObserver(const EventsObserver&) = delete;
    EventsObserver& operator=(const EventsObserver&) = delete;

    // The current runtime's bus (made with the toolkit's runtime module on first use).
    static EventsObserver& Instance();

    template <class T, class R>
    void SubscribeToEvent(std::string_view eventName, T* object, R (T::*method)(EventPayload*)) {
        Entry(eventName).registredActions.Add(object, method);
    }
    engine::HandlerId SubscribeToEvent(std::string_view eventName, std::function<void(EventPayload*)> action) {
        return Entry(eventName).registredActions.Add(std::move(action));
    }

    template <class T, class R>
    void UnsubscribeFromEvent(std::string_view eventName, T* object, R (T::*method)(EventPayload*)) {
        if (auto* data = Find(eventName)) data->registredActions.Remove(object, method);
    }
    void UnsubscribeFromEvent(std::string_view eventName, engine::HandlerId id) {
        if (auto* data = Find(eventName)) data->registredActions.Remove(id);
    }

    // Calls every handler of the name with `data` (null: no payload); a name without handlers does nothing.
    void RaiseEvent(std::string_view eventName, EventPayload* data) const {
        if (const auto* entry = Find(eventName)) entry->registredActions.Raise(data);
    }
    // Raises with a payload made for this raise.
    void RaiseEvent(std::string_view eventName, EventPayload&& data) const { RaiseEvent(eventName, &data); }

    std::size_t HandlerCount(std::string_view eventName) const {
        const auto* entry = Find(eventName);
        return entry ? entry->registredActions.HandlerCount() : 0;
    }
    bool HasEntry(std::string_view eventName) const { return Find(eventName) != nullptr; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using Data = EventData<Handler>;

    Data& Entry(std::string_view eventName);
    const Data* Find(std::string_view eventName) const {
        auto it = _listenersDictionary.find(eventName);
        return it == _listenersDictionary.end() ? nullptr : &it->second;
    }
    Data* Find(std::string_view eventName) {
        auto it = _listenersDictionary.find(eventName);
        return it == _listenersDictionary.end() ? nullptr : &it->second;
    }

    std::unordered_map<std::string, Data, NameHash, std::equal_to<>> _listenersDictionary;
};

}  // namespace toolkit
