// TweenAnimationPlayer.h — an animation player over one tween component: plays it, and rewinds it to stop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/tween_components/TweenAnimation.h"
#include "framework/ui/IAnimationPlayer.h"

namespace framework {

class TweenAnimationPlayer final : public engine::Behaviour, public IAnimationPlayer {
public:
    void Play() override {
        if (_bounceAnimation) _bounceAnimation->Play();
    }
    void Stop() override {
        if (_bounceAnimation) _bounceAnimation->Rewind();
    }

    static void Describe(engine::TypeBuilder<TweenAnimationPlayer>& b) {
        b.Name("framework::TweenAnimationPlayer").Field("_bounceAnimation", &TweenAnimationPlayer::_bounceAnimation);
    }

private:
    engine::Ref<TweenAnimation> _bounceAnimation;
};

}  // namespace framework
