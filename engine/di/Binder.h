// Binder.h — the fluent part of Container::Bind: where an instance comes from and when it is made.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace engine::di {

namespace detail {

template <class... Ts>
struct Last;
template <class T>
struct Last<T> {
    using type = T;
};
template <class T, class... Ts>
struct Last<T, Ts...> {
    using type = typename Last<Ts...>::type;
};

// A type that declares its own dependencies: `static std::unique_ptr<Foo> Create(di::Container&)`.
template <class C>
concept HasCreate = requires(Container& c) {
    { C::Create(c) } -> std::convertible_to<std::unique_ptr<C>>;
};
template <class C>
concept NewConstructible = !std::is_base_of_v<Component, C> &&
                           (HasCreate<C> || (std::is_default_constructible_v<C> && !std::is_abstract_v<C>));

template <class I, class C>
void* UpcastTo(void* p) {
    return static_cast<I*>(static_cast<C*>(p));
}
template <class I, class C>
constexpr Upcast UpcastOrNull() {
    if constexpr (std::is_convertible_v<C*, I*>)
        return &UpcastTo<I, C>;
    else
        return nullptr;
}

template <class C>
Object* AsObject(void* p) {
    if constexpr (std::is_base_of_v<Object, C>)
        return static_cast<C*>(p);
    else if constexpr (std::is_polymorphic_v<C>)
        return dynamic_cast<Object*>(static_cast<C*>(p));
    else
        return nullptr;
}

template <class C>
void* FindComponent(GameObject& root) {
    return static_cast<C*>(root.GetComponentInChildren<C>(true));
}

template <class C>
Created MakeNew(Container& c) {
    std::unique_ptr<C> made;
    if constexpr (HasCreate<C>)
        made = C::Create(c);
    else
        made = std::make_unique<C>();
    Created out;
    out.pointer = made.get();
    if (made) out.owned = std::make_unique<Owned<C>>(std::move(made));
    return out;
}

}  // namespace detail

template <class C>
class Binder {
public:
    Binder(Container& container, detail::Binding& binding) : _container(container), _binding(binding) {}

    // An existing instance, not owned.
    Binder& FromInstance(C* instance) {
        _container.CheckCanChoose(_binding);
        if (!instance) throw BindingError("A null instance was bound to " + _container.Describe(_binding));
        _binding.sourceChosen = true;
        _container.SetInstance(_binding, instance, nullptr);
        return *this;
    }
    Binder& FromInstance(C& instance) { return FromInstance(&instance); }
    // An existing instance that the container owns from now on.
    template <class U>
    requires std::is_convertible_v<U*, C*> Binder& FromInstance(std::unique_ptr<U> instance) {
        _container.CheckCanChoose(_binding);
        if (!instance) throw BindingError("A null instance was bound to " + _container.Describe(_binding));
        _binding.sourceChosen = true;
        C* pointer = instance.get();
        _container.SetInstance(_binding, pointer, std::make_unique<detail::Owned<U>>(std::move(instance)));
        return *this;
    }

    // Made by the container: `static std::unique_ptr<C> Create(di::Container&)` when C declares it, else the
    // default constructor (method injection follows).
    Binder& FromNew() {
        static_assert(!std::is_base_of_v<Component, C>, "components come from FromComponentInNewTemplate");
        static_assert(
            detail::NewConstructible<C>,
            "FromNew needs a default constructor or static std::unique_ptr<C> Create(di::Container&)");
        Choose(&detail::MakeNew<C>);
        return *this;
    }

    // A factory: `(di::Container&) -> std::unique_ptr<U>` (owned), or `-> U*` / `U&` (not owned).
    template <class F>
    Binder& FromMethod(F factory) {
        using R = std::invoke_result_t<F&, Container&>;
        Choose([factory = std::move(factory)](Container& c) mutable -> detail::Created {
            detail::Created out;
            if constexpr (std::is_pointer_v<R>) {
                out.pointer = static_cast<C*>(factory(c));
            } else if constexpr (std::is_lvalue_reference_v<R>) {
                out.pointer = static_cast<C*>(&factory(c));
            } else {
                using U = typename R::element_type;
                static_assert(std::is_convertible_v<U*, C*>, "the factory must make the bound type");
                R made = factory(c);
                out.pointer = static_cast<C*>(made.get());
                if (made) out.owned = std::make_unique<detail::Owned<U>>(std::move(made));
            }
            return out;
        });
        return *this;
    }

    // The component C of a fresh instance of the template, under `parent` (or the container's default
    // parent). Every component of the instance is injected before its Awake.
    Binder& FromComponentInNewTemplate(const Template& source, Transform* parent = nullptr) {
        Container* container = &_container;
        const Template* from = &source;
        return FromComponentInNewObject(
            [container, from](Transform* p) -> GameObject& {
                return container->InstantiateTemplate(*from, p);
            },
            parent);
    }
    // The same for an object tree that `make` builds under the parent it is given.
    Binder& FromComponentInNewObject(Container::ObjectFactory make, Transform* parent = nullptr) {
        static_assert(std::is_polymorphic_v<C>, "a component contract must be a polymorphic type");
        Choose([make = std::move(make), parentRef = Ref<Transform>(parent)](Container& c) {
            return c.CreateComponentInNewObject(make, parentRef, &detail::FindComponent<C>,
                                                std::type_index(typeid(C)));
        });
        return *this;
    }

    // Every binding is single: one instance shared by all consumers. Kept for readable installers.
    Binder& AsSingle() { return *this; }
    // Created on first resolution (the default).
    Binder& Lazy() {
        _binding.lazy = true;
        return *this;
    }
    // Created by Build, in declaration order.
    Binder& NonLazy() {
        _binding.lazy = false;
        return *this;
    }
    // One more contract for the same instance.
    template <class I>
    Binder& AlsoAs() {
        static_assert(std::is_convertible_v<C*, I*>, "the bound type must implement the extra contract");
        _container.AddContract(_binding, std::type_index(typeid(I)), &detail::UpcastTo<I, C>);
        return *this;
    }

private:
    template <class...>
    friend class ContractBinder;
    friend class Container;

    // The concrete type's own hooks; the default source is FromNew when the container can make C.
    void Retype() {
        _binding.concrete = std::type_index(typeid(C));
        _binding.asObject = &detail::AsObject<C>;
        _binding.injectPlain = [](Container& c, void* p) { c.InjectPlain(std::type_index(typeid(C)), p); };
        if constexpr (detail::NewConstructible<C>)
            _binding.source = &detail::MakeNew<C>;
        else
            _binding.source = nullptr;
    }
    void Choose(std::function<detail::Created(Container&)> source) {
        _container.CheckCanChoose(_binding);
        _binding.sourceChosen = true;
        _binding.source = std::move(source);
    }

    Container& _container;
    detail::Binding& _binding;
};

template <class... Contracts>
class ContractBinder : public Binder<typename detail::Last<Contracts...>::type> {
    using Base = Binder<typename detail::Last<Contracts...>::type>;

public:
    using Base::Base;

    // The concrete type behind the contracts; call it before From...().
    template <class D>
    Binder<D> To() {
        static_assert((std::is_convertible_v<D*, Contracts*> && ...),
                      "the concrete type must implement every contract");
        if (this->_binding.sourceChosen)
            throw BindingError("To<>() must come before From...() in the binding of " +
                               this->_container.Describe(this->_binding));
        this->_container.Retarget(this->_binding, std::type_index(typeid(D)),
                                  {&detail::UpcastTo<Contracts, D>...});
        Binder<D> binder(this->_container, this->_binding);
        binder.Retype();
        return binder;
    }
};

template <class... Contracts>
ContractBinder<Contracts...> Container::Bind() {
    static_assert(sizeof...(Contracts) > 0);
    using C = typename detail::Last<Contracts...>::type;
    detail::Binding& binding = AddBinding(std::type_index(typeid(C)), {std::type_index(typeid(Contracts))...},
                                          {detail::UpcastOrNull<Contracts, C>()...});
    ContractBinder<Contracts...> binder(*this, binding);
    binder.Retype();
    return binder;
}

}  // namespace engine::di
