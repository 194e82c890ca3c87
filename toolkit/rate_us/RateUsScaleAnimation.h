// RateUsScaleAnimation.h — the press animation of a rate-us button: scales its object to `_scale` and, with two
// yoyo loops, back. The popup's action runs on AnimationComplete, so a button's click plays this ("Play") and the
// action follows the animation. A Play while one runs does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace toolkit {

class RateUsScaleAnimation final : public engine::Behaviour {
public:
    engine::Event<> AnimationComplete;

    void Play();
    bool IsPlaying() const { return _sequence.IsActive(); }

    static void Describe(engine::TypeBuilder<RateUsScaleAnimation>& b) {
        b.Name("toolkit::RateUsScaleAnimation")
            .Field("_duration", &RateUsScaleAnimation::_duration)
            .Field("_delay", &RateUsScaleAnimation::_delay)
            .Field("_scale", &RateUsScaleAnimation::_scale)
            .Field("_ease", &RateUsScaleAnimation::_ease)
            .Field("_loops", &RateUsScaleAnimation::_loops)
            .Command("Play", &RateUsScaleAnimation::Play);
    }

protected:
    void OnDestroy() override;

private:
    float _duration = 0.2f;
    float _delay = 0.0f;
    float _scale = 1.1f;
    engine::tween::Ease _ease = engine::tween::Ease::InOutQuad;
    int _loops = 1;
    engine::tween::Tween _sequence;
};

}  // namespace toolkit
