/*
 * Keeps the process-wide list of named events, which hold raw pointers and leave the list in their
 * destructors, and hands out handler ids.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace detail {
namespace {
// Built on first use, so an event constructed during static initialisation can register whatever
// the order of source files.
std::vector<StaticEventBase*>& Registry() {
    static std::vector<StaticEventBase*> registry;
    return registry;
}
}  // namespace

long long NextHandlerId() {
    static std::atomic<long long> next{0};  // concurrent events take ids from any thread
    // The first id is 1; HandlerKey and HandlerId treat 0 as no id.
    return ++next;
}

void RegisterStaticEvent(StaticEventBase* e) { Registry().push_back(e); }

void UnregisterStaticEvent(StaticEventBase* e) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), e), r.end());
}
}  // namespace detail

std::vector<std::string> StaticEventsWithHandlers() {
    std::vector<std::string> names;
    for (auto* e : detail::Registry())
        if (e->HandlerCount() > 0) names.emplace_back(e->StaticName());
    return names;
}

void ClearAllStaticEvents() {
    for (auto* e : detail::Registry()) e->ClearHandlers();
}

}  // namespace engine
