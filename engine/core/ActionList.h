// ActionList.h — an authored list of calls (target object, component type, command, one constant argument)
// invoked in order, plus listeners added from code. Buttons, timeline markers and scenario stages use it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;

class ActionList {
public:
    struct Action {
        Ref<GameObject> target;
        const TypeInfo* type = nullptr;  // the component type, or GameObject's own
        const CommandInfo* command = nullptr;
        CommandArg arg;
    };

    // Authored calls first, then listeners, each in order. A call whose target is gone is logged and skipped;
    // an exception thrown by a command reaches the caller.
    void Invoke() const;

    void AddAction(Action action) { _actions.push_back(std::move(action)); }
    const std::vector<Action>& Actions() const { return _actions; }
    std::size_t Count() const { return _actions.size() + _listeners.HandlerCount(); }
    void ClearActions() { _actions.clear(); }

    HandlerId AddListener(std::function<void()> fn) { return _listeners.Add(std::move(fn)); }
    template <class T, class R>
    void AddListener(T* object, R (T::*method)()) {
        _listeners.Add(object, method);
    }
    bool RemoveListener(HandlerId id) { return _listeners.Remove(id); }
    template <class T, class R>
    bool RemoveListener(T* object, R (T::*method)()) {
        return _listeners.Remove(object, method);
    }
    void RemoveAllListeners() { _listeners.Clear(); }

    // Reads [{ "target": ref, "component": "ns::Type", "command": "Name", "arg": value }, ...].
    static void Read(ActionList& out, const nlohmann::json& j, ILoadContext& ctx);

private:
    std::vector<Action> _actions;
    Event<> _listeners;
};

template <>
struct FieldCodec<ActionList> {
    static void Read(ActionList& out, const nlohmann::json& j, ILoadContext& ctx) { ActionList::Read(out, j, ctx); }
    static nlohmann::ordered_json Write(const ActionList&) { return nlohmann::ordered_json::array(); }
};

}  // namespace engine
