#include "engine/di/Container.h"

#include <algorithm>
#include <unordered_set>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Injection.h"
#include "engine/di/TypeName.h"

namespace engine::di {

namespace {

std::string Quoted(std::type_index type) {
    return "'" + TypeName(type) + "'";
}

// Pops a context entry however the scope ends.
struct ContextScope {
    std::vector<Container::ContextFrame>& stack;
    ContextScope(std::vector<Container::ContextFrame>& s, Container::ContextFrame frame) : stack(s) {
        stack.push_back(frame);
    }
    ~ContextScope() { stack.pop_back(); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
};

}  // namespace

Container::Container() = default;

Container::~Container() {
    // Reverse order of creation: later instances may use earlier ones while they go.
    while (!_owned.empty()) _owned.pop_back();
}

// ---- declaring ----

detail::Binding& Container::AddBinding(std::type_index concrete,
                                       const std::vector<std::type_index>& contracts,
                                       const std::vector<detail::Upcast>& upcasts) {
    if (_phase == Phase::Built)
        throw BindingError("Cannot bind " + Quoted(contracts.front()) + ": the container is already built");
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        auto it = _contracts.find(contracts[i]);
        if (it != _contracts.end())
            throw BindingError(Quoted(contracts[i]) + " is already bound (to " +
                               Quoted(it->second.binding->concrete) +
                               "); a contract takes one single binding");
        for (std::size_t j = 0; j < i; ++j)
            if (contracts[j] == contracts[i])
                throw BindingError(Quoted(contracts[i]) + " is listed twice in one binding");
    }
    auto binding = std::make_unique<detail::Binding>();
    binding->concrete = concrete;
    detail::Binding& b = *binding;
    _bindings.push_back(std::move(binding));
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        b.contracts.push_back(contracts[i]);
        if (!upcasts[i]) b.needsConcrete = true;
        _contracts[contracts[i]] = {&b, upcasts[i]};
    }
    return b;
}

void Container::AddContract(detail::Binding& binding, std::type_index contract, detail::Upcast upcast) {
    auto it = _contracts.find(contract);
    if (it != _contracts.end()) {
        if (it->second.binding == &binding) return;
        throw BindingError(Quoted(contract) + " is already bound (to " +
                           Quoted(it->second.binding->concrete) + "); a contract takes one single binding");
    }
    binding.contracts.push_back(contract);
    _contracts[contract] = {&binding, upcast};
}

void Container::Retarget(detail::Binding& binding, std::type_index concrete,
                         const std::vector<detail::Upcast>& upcasts) {
    binding.concrete = concrete;
    binding.needsConcrete = false;
    // The contracts of the Bind call come first, in order; AlsoAs ones cannot exist before To.
    for (std::size_t i = 0; i < upcasts.size() && i < binding.contracts.size(); ++i)
        _contracts[binding.contracts[i]].upcast = upcasts[i];
}

void Container::CheckCanChoose(const detail::Binding& binding) const {
    if (binding.sourceChosen)
        throw BindingError("The binding of " + Describe(binding) + " already has a source");
    if (binding.needsConcrete)
        throw BindingError("The binding of " + Describe(binding) +
                           " names unrelated contracts: say which type implements them with To<Concrete>()");
}

void Container::SetInstance(detail::Binding& binding, void* instance,
                            std::unique_ptr<detail::OwnedBase> owned) {
    binding.source = nullptr;
    binding.pointer = instance;
    binding.state = detail::Binding::State::Ready;
    Track(binding);
    if (owned) _owned.push_back(std::move(owned));
}

std::string Container::Describe(const detail::Binding& binding) const {
    std::string out;
    for (auto& c : binding.contracts) out += (out.empty() ? "" : ", ") + Quoted(c);
    if (binding.contracts.size() != 1 || binding.contracts.front() != binding.concrete)
        out += " (" + Quoted(binding.concrete) + ")";
    return out;
}

std::string Container::Context() const {
    if (_context.empty()) return {};
    const ContextFrame& f = _context.back();
    std::string out = std::string(" (needed to ") + f.verb + " " + Quoted(f.type);
    if (f.object) {
        auto* component = dynamic_cast<const Component*>(f.object);
        const std::string& name = component ? component->GetGameObject().Name() : f.object->Name();
        if (!name.empty()) out += " on '" + name + "'";
    }
    return out + ")";
}

// ---- building ----

void Container::Build() {
    if (_phase != Phase::Installing) throw BindingError("The container is already built");
    for (auto& b : _bindings) {
        if (b->needsConcrete)
            throw BindingError(
                "The binding of " + Describe(*b) +
                " names unrelated contracts: say which type implements them with To<Concrete>()");
        if (!b->source && b->state != detail::Binding::State::Ready)
            throw BindingError("The binding of " + Describe(*b) +
                               " has no source: add FromNew, FromInstance, "
                               "FromMethod or FromComponentInNewTemplate");
    }
    _phase = Phase::Creating;
    try {
        for (std::size_t i = 0; i < _bindings.size(); ++i) {
            detail::Binding& b = *_bindings[i];
            if (b.state == detail::Binding::State::Ready) {
                _pendingInjection.push_back(&b);  // bound instances are injected with the rest
            } else if (!b.lazy) {
                Ensure(b);
            }
        }
        _phase = Phase::Injecting;
        // Injection may resolve lazy bindings, which are then made and injected at once.
        for (std::size_t i = 0; i < _pendingInjection.size(); ++i) InjectBinding(*_pendingInjection[i]);
    } catch (...) {
        _pendingInjection.clear();
        _phase = Phase::Built;
        throw;
    }
    _pendingInjection.clear();
    _phase = Phase::Built;
}

// ---- resolving ----

void* Container::ResolveRaw(std::type_index contract, bool required) {
    auto it = _contracts.find(contract);
    if (it == _contracts.end()) {
        if (!required) return nullptr;
        throw ResolveError("Cannot resolve " + Quoted(contract) + ": nothing is bound to it" + Context());
    }
    detail::Binding& b = *it->second.binding;
    if (b.needsConcrete)
        throw BindingError("The binding of " + Describe(b) +
                           " names unrelated contracts: say which type implements them with To<Concrete>()");
    Ensure(b);
    return it->second.upcast(b.pointer);
}

void Container::Ensure(detail::Binding& b) {
    using State = detail::Binding::State;
    if (b.state == State::Ready) {
        if (b.object) {
            auto life = b.life.lock();
            if (!life || !life->alive)
                throw ResolveError("The instance bound to " + Describe(b) + " has been destroyed" +
                                   Context());
        }
        return;
    }
    if (b.state == State::Creating) {
        std::string chain;
        auto first = std::find(_creating.begin(), _creating.end(), &b);
        for (auto it = first; it != _creating.end(); ++it) chain += TypeName((*it)->concrete) + " -> ";
        chain += TypeName(b.concrete);
        throw CycleError("Dependency cycle while creating " + Quoted(b.concrete) + ": " + chain);
    }
    if (!b.source) throw BindingError("The binding of " + Describe(b) + " has no source" + Context());

    detail::Created made;
    b.state = State::Creating;
    _creating.push_back(&b);
    try {
        ContextScope scope(_context, {"create", b.concrete, nullptr});
        made = b.source(*this);
    } catch (...) {
        b.state = State::Empty;
        _creating.pop_back();
        throw;
    }
    _creating.pop_back();
    if (!made.pointer) {
        b.state = State::Empty;
        throw BindingError("The source of " + Describe(b) + " made no instance");
    }
    b.pointer = made.pointer;
    b.state = State::Ready;
    Track(b);
    if (made.owned) _owned.push_back(std::move(made.owned));
    if (made.finish) made.finish();
    if (_phase == Phase::Creating)
        _pendingInjection.push_back(&b);
    else
        InjectBinding(b);
}

void Container::Track(detail::Binding& b) {
    b.object = b.asObject ? b.asObject(b.pointer) : nullptr;
    if (b.object) b.life = b.object->LifeToken();
}

// ---- injecting ----

void Container::InjectBinding(detail::Binding& b) {
    if (b.injected) return;
    b.injected = true;
    if (b.object)
        InjectOnce(*b.object);
    else if (b.injectPlain)
        b.injectPlain(*this, b.pointer);
}

void Container::InjectPlain(std::type_index type, void* instance) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    if (!info) return;
    if (auto* fn = info->FindStatic<PlainInjectSig>(kInjectName)) {
        ContextScope scope(_context, {"inject", type, nullptr});
        (*fn)(instance, *this);
    }
}

const std::vector<Container::InjectStep>& Container::StepsFor(std::type_index type) {
    auto cached = _steps.find(type);
    if (cached != _steps.end()) return cached->second;
    std::vector<InjectStep> steps;
    std::unordered_set<const TypeInfo*> seen;
    const TypeRegistry& registry = TypeRegistry::Instance();
    // Bases first, so a derived Construct sees what its base was given.
    std::function<void(const TypeInfo&)> collect = [&](const TypeInfo& info) {
        if (!seen.insert(&info).second) return;
        for (auto& baseName : info.baseNames)
            if (const TypeInfo* base = registry.Find(baseName)) collect(*base);
        if (auto* fn = info.FindStatic<InjectSig>(kInjectName)) {
            steps.push_back(*fn);
        } else if (auto* plain = info.FindStatic<PlainInjectSig>(kInjectName); plain && info.cast) {
            steps.push_back([fn = *plain, cast = info.cast](Object& o, Container& c) {
                if (void* self = cast(&o)) fn(self, c);
            });
        }
    };
    if (const TypeInfo* info = registry.Find(type)) collect(*info);
    return _steps.emplace(type, std::move(steps)).first->second;
}

void Container::RunSteps(Object& object, const std::vector<InjectStep>& steps) {
    ContextScope scope(_context, {"inject", std::type_index(typeid(object)), &object});
    for (auto& step : steps) step(object, *this);
}

void Container::MarkInjected(const Object& object) {
    if (_injected.size() >= _sweepAt) {
        std::erase_if(_injected, [](const auto& entry) {
            auto life = entry.second.lock();
            return !life || !life->alive;
        });
        _sweepAt = std::max<std::size_t>(256, _injected.size() * 2);
    }
    _injected[&object] = object.LifeToken();
}

bool Container::IsInjected(const Object& object) const {
    auto it = _injected.find(&object);
    return it != _injected.end() && it->second.lock() == object.LifeToken();
}

bool Container::InjectOnce(Object& object) {
    const auto& steps = StepsFor(std::type_index(typeid(object)));
    if (steps.empty() || IsInjected(object)) return false;
    MarkInjected(object);  // before running, so a re-entrant walk does not inject twice
    RunSteps(object, steps);
    return true;
}

void Container::Inject(Object& object) {
    const auto& steps = StepsFor(std::type_index(typeid(object)));
    MarkInjected(object);
    if (!steps.empty()) RunSteps(object, steps);
}

void Container::InjectGameObject(GameObject& root, bool onlyAsleep) {
    Ref<GameObject> self(&root);
    std::vector<Ref<Component>> components;
    for (auto& c : root.Components()) components.emplace_back(c.get());
    for (auto& ref : components)
        if (Component* c = ref.Get(); c && !(onlyAsleep && c->IsAwoken())) InjectOnce(*c);
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    for (auto& child : root.Children()) children.emplace_back(child.get());
    for (auto& ref : children)
        if (GameObject* child = ref.Get()) InjectGameObject(*child, onlyAsleep);
}

// ---- instances in the scene ----

void Container::SetDefaultParent(Transform* parent) {
    _defaultParent = Ref<Transform>(parent);
}

GameObject& Container::InstantiateTemplate(const Template& source, Transform* parent) {
    return engine::Instantiate(source, parent);
}

detail::Created Container::CreateComponentInNewObject(const ObjectFactory& make,
                                                      const Ref<Transform>& parentRef,
                                                      void* (*find)(GameObject&), std::type_index concrete) {
    if (parentRef.WasDestroyed())
        throw ResolveError("The parent for the new instance of " + Quoted(concrete) + " has been destroyed");
    Transform* parent = parentRef.Get();
    if (!parent) parent = _defaultParent.Get();
    Runtime& runtime = parent ? parent->GetGameObject().GetRuntime() : Runtime::Current();

    // Our own batch keeps the instance asleep until its components are injected.
    runtime.BeginBatch();
    GameObject* root = nullptr;
    try {
        root = &make(parent);
    } catch (...) {
        runtime.EndBatch();
        throw;
    }
    void* found = find(*root);
    if (!found) {
        std::string name = root->Name();
        runtime.DestroyNow(*root);
        runtime.EndBatch();
        throw BindingError("The new instance '" + name + "' has no component " + Quoted(concrete));
    }
    detail::Created out;
    out.pointer = found;
    out.finish = [this, &runtime, rootRef = Ref<GameObject>(root)] {
        struct EndBatch {
            Runtime& runtime;
            ~EndBatch() { runtime.EndBatch(); }
        } end{runtime};
        if (GameObject* r = rootRef.Get()) InjectGameObject(*r);
    };
    return out;
}

}  // namespace engine::di
