// LiveRef.h — a Ref that remembers when it last saw its object alive.
//
// A Ref turns null only when some object dies, so while Object::Deaths() stands where it was at the last
// look, Get() answers without reading the object's life token (a cache line a tween would touch every step
// for nothing).
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine::tween::detail {

template <class T>
class LiveRef {
public:
    explicit LiveRef(T& object) : _object(&object), _ref(object) {}

    T* Get() const {
        const std::uint64_t deaths = Object::Deaths();
        if (deaths == _aliveAtDeaths) return _object;
        if (!_ref.Get()) return nullptr;
        _aliveAtDeaths = deaths;
        return _object;
    }

private:
    // What Get() reads while nothing died comes first.
    T* _object;
    mutable std::uint64_t _aliveAtDeaths = ~std::uint64_t{0};
    Ref<T> _ref;
};

}  // namespace engine::tween::detail
