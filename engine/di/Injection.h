// Injection.h — method and field injection, declared in the type registry next to the type:
//
//   static void Describe(engine::TypeBuilder<Foo>& b) {
//       b.Name("game::Foo").Static<engine::di::InjectSig>("Inject", engine::di::Method<&Foo::Construct>());
//   }
//   void Construct(IRunner& runner, Settings* optionalSettings, engine::Ref<Scanner> scanner);
//
// Parameters and fields: `T&` and `Ref<T>` are required (ResolveError when nothing is bound), `T*` is
// optional (null), `di::Container&` is the container itself. Several members go in one entry, injected in
// the order given: `di::Members<&Foo::_runner, &Foo::Construct>()`. A type that is not an engine Object
// declares the same helper under `PlainInjectSig`. Bases registered with Base<B>() are injected first.
#pragma once

#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

namespace engine::di {

// The registry entry the container looks for: `Static<InjectSig>(kInjectName, ...)`.
using InjectSig = void(Object&, Container&);
// The same for types that are not engine Objects (`self` points to the registered type).
using PlainInjectSig = void(void* self, Container&);
inline constexpr const char* kInjectName = "Inject";

namespace detail {

template <class M>
struct MemberClass;
template <class C, class U>
struct MemberClass<U C::*> {
    using type = C;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// What a parameter is held as while the others resolve: references stay references, Refs are values.
template <class P>
using Stored = std::conditional_t<IsRef<std::remove_cvref_t<P>>::value, std::remove_cvref_t<P>, P>;

template <class P>
Stored<P> ResolveArg(Container& c) {
    using D = std::remove_cvref_t<P>;
    if constexpr (IsRef<D>::value) {
        using U = std::remove_cvref_t<decltype(*std::declval<D>().Get())>;
        D ref(&c.Resolve<U>());
        if (!ref)
            throw ResolveError(
                "'" + TypeName(std::type_index(typeid(U))) +
                "' is bound to something that is not an engine object and cannot be held by a Ref");
        return ref;
    } else if constexpr (std::is_pointer_v<D>) {
        return c.TryResolve<std::remove_cv_t<std::remove_pointer_t<D>>>();
    } else if constexpr (std::is_lvalue_reference_v<P>) {
        return c.Resolve<D>();
    } else {
        static_assert(sizeof(P) == 0, "inject T&, T* (optional), Ref<T> or di::Container&");
    }
}

template <class R, class C, class... Ps>
void CallResolved(C& self, R (C::*method)(Ps...), Container& c) {
    // Braced initialisation resolves the parameters left to right.
    std::tuple<Stored<Ps>...> args{ResolveArg<Ps>(c)...};
    std::apply([&](auto&&... a) { (self.*method)(static_cast<Ps>(a)...); }, args);
}

template <class R, class C, class... Ps>
void CallResolved(C& self, R (C::*method)(Ps...) noexcept, Container& c) {
    std::tuple<Stored<Ps>...> args{ResolveArg<Ps>(c)...};
    std::apply([&](auto&&... a) { (self.*method)(static_cast<Ps>(a)...); }, args);
}

template <auto M, class C>
void ApplyMember(C& self, Container& c) {
    using P = decltype(M);
    if constexpr (std::is_member_function_pointer_v<P>) {
        CallResolved(self, M, c);
    } else {
        using F = std::remove_cvref_t<decltype(self.*M)>;
        static_assert(IsRef<F>::value || std::is_pointer_v<F>,
                      "inject fields of type Ref<T> or T* (optional)");
        self.*M = ResolveArg<F>(c);
    }
}

template <class C, auto... Ms>
struct Injector {
    void operator()(Object& object, Container& c) const requires std::is_base_of_v<Object, C> {
        C* self = dynamic_cast<C*>(&object);
        if (!self)
            throw std::logic_error("'" + object.Name() + "' is not a " +
                                   TypeName(std::type_index(typeid(C))));
        (ApplyMember<Ms>(*self, c), ...);
    }
    void operator()(void* self, Container& c) const { (ApplyMember<Ms>(*static_cast<C*>(self), c), ...); }
};

}  // namespace detail

// Injects the members in the order given; the first one's class is the injected type, the others belong to
// it or to its bases.
template <auto First, auto... Rest>
auto Members() {
    using C = typename detail::MemberClass<decltype(First)>::type;
    static_assert((std::is_base_of_v<typename detail::MemberClass<decltype(Rest)>::type, C> && ...),
                  "every member must belong to the first member's class or its bases");
    return detail::Injector<C, First, Rest...>{};
}
template <auto M>
requires std::is_member_function_pointer_v<decltype(M)>
auto Method() {
    return Members<M>();
}
template <auto M>
requires std::is_member_object_pointer_v<decltype(M)>
auto Field() {
    return Members<M>();
}

}  // namespace engine::di
