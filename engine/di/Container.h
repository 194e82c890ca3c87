// Container.h — the dependency-injection container: single bindings of contracts to instances.
//
//   container.Bind<IRunner>().To<Runner>().FromNew().AsSingle().NonLazy();
//   container.Bind<Settings>().FromInstance(&settings);
//   container.Bind<ILoadingScreen>().To<LoadingScreen>().FromComponentInNewTemplate(tpl).NonLazy();
//   container.Build();                         // non-lazy instances, then their injection methods
//   IRunner& runner = container.Resolve<IRunner>();
//
// Two phases: installers declare bindings, then Build creates the non-lazy instances in declaration order
// and only then calls their injection methods, so method injection may go both ways; a cycle through
// constructors or factories is a CycleError. Lazy bindings are created on their first resolution.
// Injection methods and fields are declared in the type registry (see Injection.h). Instances the container
// made are destroyed with it, in reverse order of creation; template instances belong to their scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Errors.h"

namespace engine {
class GameObject;
class Transform;
class Template;
}  // namespace engine

namespace engine::di {

class Container;
template <class C>
class Binder;
template <class... Contracts>
class ContractBinder;

namespace detail {

struct OwnedBase {
    virtual ~OwnedBase() = default;
};
template <class C>
struct Owned final : OwnedBase {
    explicit Owned(std::unique_ptr<C> v) : value(std::move(v)) {}
    std::unique_ptr<C> value;
};

// What a binding's source hands back.
struct Created {
    void* pointer = nullptr;           // to the binding's concrete type
    std::unique_ptr<OwnedBase> owned;  // set when the container owns the instance
    std::function<void()> finish;      // runs once the instance is registered (template instances wake here)
};

using Upcast = void* (*)(void*);

struct Binding {
    std::type_index concrete{typeid(void)};
    std::vector<std::type_index> contracts;
    std::function<Created(Container&)> source;
    bool sourceChosen = false;   // a From... call, as opposed to the default FromNew
    bool needsConcrete = false;  // several unrelated contracts and no To<>() yet
    bool lazy = true;
    enum class State { Empty, Creating, Ready } state = State::Empty;
    bool injected = false;
    void* pointer = nullptr;
    Object* object = nullptr;  // the instance as an engine object, when it is one
    std::weak_ptr<engine::detail::LifeToken> life;
    Object* (*asObject)(void*) = nullptr;
    void (*injectPlain)(Container&, void*) = nullptr;  // for instances that are not engine objects
};

struct ContractEntry {
    Binding* binding = nullptr;
    Upcast upcast = nullptr;
};

}  // namespace detail

class Container {
public:
    using ObjectFactory = std::function<GameObject&(Transform* parent)>;

    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Declares a binding of one or more contracts. Without To<Concrete>(), the last contract is the concrete
    // type. A contract may be bound once; a second binding throws BindingError naming it.
    template <class... Contracts>
    ContractBinder<Contracts...> Bind();

    // Creates the non-lazy instances in declaration order, then injects them (and the bound instances).
    void Build();
    bool IsBuilt() const { return _phase == Phase::Built; }

    // The instance bound to T, created now if it is lazy; throws ResolveError naming T when nothing is bound.
    template <class T>
    T& Resolve();
    // Null when nothing is bound to T (a failing creation still throws).
    template <class T>
    T* TryResolve();
    template <class T>
    bool HasBinding() const {
        return _contracts.count(std::type_index(typeid(T))) != 0;
    }

    // Runs the object's registered injection (its bases' first), even if it ran before.
    void Inject(Object& object);
    // Injects every component of the object and its descendants, inactive ones included, that this
    // container has not injected yet; with `onlyAsleep`, components that already ran Awake are left alone.
    void InjectGameObject(GameObject& root, bool onlyAsleep = false);
    bool IsInjected(const Object& object) const;

    // Where template and object instances go when their binding names no parent.
    void SetDefaultParent(Transform* parent);
    Transform* DefaultParent() const { return _defaultParent.Get(); }
    // A new instance under `parent` (engine::Instantiate).
    GameObject& InstantiateTemplate(const Template& source, Transform* parent);

    // Internal: what the container is doing, named in error messages.
    struct ContextFrame {
        const char* verb;
        std::type_index type;
        const Object* object;
    };

private:
    template <class>
    friend class Binder;
    template <class...>
    friend class ContractBinder;
    enum class Phase { Installing, Creating, Injecting, Built };
    using InjectStep = std::function<void(Object&, Container&)>;

    detail::Binding& AddBinding(std::type_index concrete, const std::vector<std::type_index>& contracts,
                                const std::vector<detail::Upcast>& upcasts);
    void AddContract(detail::Binding& binding, std::type_index contract, detail::Upcast upcast);
    void Retarget(detail::Binding& binding, std::type_index concrete,
                  const std::vector<detail::Upcast>& upcasts);
    void SetInstance(detail::Binding& binding, void* instance, std::unique_ptr<detail::OwnedBase> owned);
    void CheckCanChoose(const detail::Binding& binding) const;
    void* ResolveRaw(std::type_index contract, bool required);
    void Ensure(detail::Binding& binding);
    void Track(detail::Binding& binding);
    void InjectBinding(detail::Binding& binding);
    void InjectPlain(std::type_index type, void* instance);
    bool InjectOnce(Object& object);
    void RunSteps(Object& object, const std::vector<InjectStep>& steps);
    const std::vector<InjectStep>& StepsFor(std::type_index type);
    void MarkInjected(const Object& object);
    detail::Created CreateComponentInNewObject(const ObjectFactory& make, const Ref<Transform>& parent,
                                               void* (*find)(GameObject&), std::type_index concrete);
    std::string Describe(const detail::Binding& binding) const;
    std::string Context() const;

    std::vector<std::unique_ptr<detail::Binding>> _bindings;  // declaration order
    std::unordered_map<std::type_index, detail::ContractEntry> _contracts;
    std::vector<std::unique_ptr<detail::OwnedBase>> _owned;  // creation order
    std::vector<detail::Binding*> _creating;
    std::vector<detail::Binding*> _pendingInjection;
    std::vector<ContextFrame> _context;  // what is being created or injected, for messages
    std::unordered_map<const Object*, std::weak_ptr<engine::detail::LifeToken>> _injected;
    std::size_t _sweepAt = 256;
    std::unordered_map<std::type_index, std::vector<InjectStep>> _steps;
    Ref<Transform> _defaultParent;
    Phase _phase = Phase::Installing;
};

template <class T>
T& Container::Resolve() {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>)
        return *this;
    else
        return *static_cast<T*>(ResolveRaw(std::type_index(typeid(T)), true));
}

template <class T>
T* Container::TryResolve() {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>)
        return this;
    else
        return static_cast<T*>(ResolveRaw(std::type_index(typeid(T)), false));
}

}  // namespace engine::di

#include "engine/di/Binder.h"
