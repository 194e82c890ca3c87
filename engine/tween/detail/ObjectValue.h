// ObjectValue.h — a value tween on a property of an engine object, targeted at that object.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/ValueTrack.h"

namespace engine::tween::detail {

// `get(object)` reads the property and `set(object, value)` writes it. The accessors hold a Ref, so they
// never touch a destroyed object even when the tween is given another target.
template <class T, class O, class Get, class Set>
Tween ObjectValue(O& object, Get get, Set set, T end, float duration) {
    Ref<O> ref(object);
    std::function<T()> getter = [ref, get]() -> T {
        O* o = ref.Get();
        return o ? static_cast<T>(get(*o)) : T{};
    };
    std::function<void(T)> setter = [ref, set](T value) {
        if (O* o = ref.Get()) set(*o, value);
    };
    Runtime* runtime = nullptr;
    if constexpr (std::is_base_of_v<Component, O>)
        runtime = &object.GetRuntime();
    else
        runtime = &Runtime::Current();
    Tween t =
        TweenManager::Of(*runtime).Create<ValueTrack<T>>(duration, std::move(getter), std::move(setter), end);
    t.WithTarget(object);
    return t;
}

}  // namespace engine::tween::detail
