// TestUtil.h — small helpers every test layer shares.
#pragma once

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine::testing {

// Whether the log holds exactly this line at this level.
inline bool HasLine(const Logger& log, LogLevel level, std::string_view text) {
    const auto& entries = log.Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

// Every error line, for failure messages.
inline std::string ErrorText(const Logger& log) {
    std::string out;
    for (const auto& e : log.Errors()) out += e.text + "\n";
    return out;
}

// Subscribes for the length of a scope; static events must be left clean.
template <class... Args>
class Listen {
public:
    Listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> fn)
        : _event(event), _id(event.Add(std::move(fn))) {}
    ~Listen() { _event.Remove(_id); }
    Listen(const Listen&) = delete;
    Listen& operator=(const Listen&) = delete;

private:
    Event<Args...>& _event;
    HandlerId _id;
};

// Authored fields set the way a scene's overrides would.
template <class T>
void SetFields(T& component, const nlohmann::json& fields) {
    PlainLoadContext ctx("test overrides");
    TypeRegistry::Instance().ReadFields(*TypeRegistry::Instance().Find<T>(), &component, fields, ctx);
}

}  // namespace engine::testing
