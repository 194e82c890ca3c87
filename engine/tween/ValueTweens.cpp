/*
 * Creates delayed calls and empty sequences through the current TweenManager; a call gets its
 * clock choice right after creation.
 */
#include "engine/tween/ValueTweens.h"

namespace engine::tween {

Tween CallAfter(float seconds, std::function<void()> fn, bool unscaled) {
    Tween t = TweenManager::Current().CreateCall(seconds, std::move(fn));
    t.WithUnscaledTime(unscaled);
    return t;
}

Sequence NewSequence() { return TweenManager::Current().CreateSequence(); }

}  // namespace engine::tween
