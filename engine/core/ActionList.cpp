/*
 * Loads authored calls from JSON and runs them. Read looks up each entry's target, type and
 * command once and stores the results with a typed argument, so Invoke has no names to resolve and
 * only finds the matching component on the target. That search happens at each call, so components
 * added or removed after loading are taken into account.
 */
#include "engine/core/ActionList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ActionList::Invoke() const {
    auto actions = _actions;  // a command may change the list it was called from
    for (const auto& a : actions) {
        GameObject* target = a.target.Get();
        if (!target) {
            Debug::LogError("Action '" + (a.command ? a.command->name : std::string("?")) +
                            "' has no target (it was destroyed or never set).");
            continue;
        }
        // The type may be GameObject's own, so the target itself is tried first. Otherwise the
        // first matching component not awaiting destruction receives the call.
        void* self = a.type->cast ? a.type->cast(target) : nullptr;
        if (!self)
            for (auto& c : target->Components())
                if (!c->IsDestroyPending())
                    if ((self = a.type->cast(c.get()))) break;
        if (!self) {
            Debug::LogError("Action '" + a.command->name + "': '" + target->Name() + "' has no " + a.type->name);
            continue;
        }
        a.command->invoke(self, a.arg);
    }
    _listeners.Raise();
}

void ActionList::Read(ActionList& out, const nlohmann::json& j, ILoadContext& ctx) {
    // Cleared before the null check, so null gives an empty list instead of keeping earlier
    // actions.
    out._actions.clear();
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail("expected a list of actions");
    auto& registry = TypeRegistry::Instance();
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.Push(std::to_string(i));
        const auto& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e.contains("command"))
            ctx.Fail("an action needs \"target\" and \"command\"");
        Action a;
        Object* target = ctx.ResolveObject(e["target"], typeid(GameObject));
        a.target = Ref<GameObject>(dynamic_cast<GameObject*>(target));
        // Without "component", the command is looked up on GameObject itself.
        std::string typeName = e.value("component", std::string("engine::GameObject"));
        a.type = registry.Find(typeName);
        if (!a.type) ctx.Fail("unknown type '" + typeName + "'");
        std::string commandName = e["command"].get<std::string>();
        a.command = a.type->FindCommand(commandName);
        if (!a.command) ctx.Fail("unknown command '" + commandName + "' of " + typeName);
        // The contains check is needed because e is const, and operator[] may not add a missing
        // key there. A missing argument becomes null, which the boolean, number and string tests
        // below reject.
        const nlohmann::json arg = e.contains("arg") ? e["arg"] : nlohmann::json();
        auto need = [&](bool ok, const char* what) {
            if (!ok) ctx.Fail("command '" + commandName + "' takes " + what);
        };
        // The command's declared kind decides what is accepted: 3 suits both Int and Float, while
        // 3.0 is parsed as floating point and does not pass as Int.
        switch (a.command->arg) {
            case ArgKind::None: break;
            case ArgKind::Bool:
                need(arg.is_boolean(), "a boolean");
                a.arg.value = arg.get<bool>();
                break;
            case ArgKind::Int:
                need(arg.is_number_integer(), "an integer");
                a.arg.value = detail::ReadInteger<int>(arg, ctx);
                break;
            case ArgKind::Float:
                need(arg.is_number(), "a number");
                a.arg.value = detail::ReadFloating<float>(arg, ctx);
                break;
            case ArgKind::String:
                need(arg.is_string(), "a string");
                a.arg.value = arg.get<std::string>();
                break;
            case ArgKind::Object:
                a.arg.value = Ref<Object>(ctx.ResolveObject(arg, *a.command->objectType));
                break;
        }
        out._actions.push_back(std::move(a));
        ctx.Pop();
    }
}

}  // namespace engine
