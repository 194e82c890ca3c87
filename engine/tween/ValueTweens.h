// ValueTweens.h — tweens of plain values, delayed calls and new sequences, on the current runtime.
//
// Value tweens take float, int (rounded), glm::vec2/3/4 (a colour is a vec4), glm::quat (slerp), or any
// type with +, - and * float. They have no target of their own: give one with WithTarget(object) when
// the setter writes into an object, so the tween ends with it.
#pragma once

#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/ValueTrack.h"

namespace engine::tween {

// From the getter's value (read when the tween starts) to `end`.
template <class T>
Tween Value(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return TweenManager::Current().Create<detail::ValueTrack<T>>(duration, std::move(getter),
                                                                 std::move(setter), end);
}

// From `start` to `end`, handing each value to `onValue`.
template <class T>
Tween Value(T start, T end, float duration, std::function<void(T)> onValue) {
    return TweenManager::Current().Create<detail::ValueTrack<T>>(duration, start, end, std::move(onValue));
}

// Runs `fn` after `seconds` (of game time, or real time when `unscaled`). It is a tween of that length:
// it can be killed, paused and put in a sequence.
Tween CallAfter(float seconds, std::function<void()> fn, bool unscaled = false);

Sequence NewSequence();

}  // namespace engine::tween
