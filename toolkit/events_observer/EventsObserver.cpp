/*
 * Finds the bus through the current runtime and creates entries on demand for subscribers.
 */
#include "toolkit/events_observer/EventsObserver.h"

#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

EventsObserver& EventsObserver::Instance() { return ToolkitRuntime::Current().Bus(); }

EventsObserver::Data& EventsObserver::Entry(std::string_view eventName) {
    auto it = _listenersDictionary.find(eventName);
    // The key string is built only on a miss. Later insertions do not invalidate the returned
    // reference.
    if (it == _listenersDictionary.end()) it = _listenersDictionary.emplace(std::string(eventName), Data{}).first;
    return it->second;
}

}  // namespace toolkit
