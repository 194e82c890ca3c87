/*
 * Runs one press tween at a time and announces its end.
 */
#include "toolkit/rate_us/RateUsScaleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace toolkit {

void RateUsScaleAnimation::Play() {
    if (_sequence.IsActive()) return;
    _sequence = engine::tween::Scale(GetTransform(), _scale, _duration)
                    .WithDelay(_delay)
                    .WithEase(_ease)
                    .WithLoops(_loops, engine::tween::LoopType::Yoyo)
                    .OnComplete([this] {
                        // Cleared before the event, so a listener can call Play again at once.
                        _sequence = {};
                        AnimationComplete.Raise();
                    });
}

// Stops the completion callback from reaching a destroyed component.
void RateUsScaleAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace toolkit
