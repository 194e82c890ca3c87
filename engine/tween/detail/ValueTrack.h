// ValueTrack.h — a plain value, read through a getter (or given as a start) and written through a setter.
#pragma once

#include <functional>
#include <optional>

#include "engine/tween/detail/Interpolate.h"
#include "engine/tween/detail/Track.h"

namespace engine::tween::detail {

template <class T>
class ValueTrack final : public Track {
public:
    // The start is read from `getter` when the tween starts.
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _given(end) {}
    // A fixed start.
    ValueTrack(T start, T end, std::function<void(T)> setter)
        : _setter(std::move(setter)), _fixedStart(start), _given(end) {}

    void Capture(bool relative, bool from) override {
        const T current = _getter ? _getter() : *_fixedStart;
        const T other = relative ? Offset(current, _given) : _given;
        _start = from ? other : current;
        _end = from ? current : other;
    }
    void Apply(float progress) override {
        if (_setter) _setter(Interpolate(_start, _end, progress));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    std::optional<T> _fixedStart;
    T _given;
    T _start{};
    T _end{};
};

}  // namespace engine::tween::detail
