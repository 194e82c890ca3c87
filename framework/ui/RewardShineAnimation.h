// RewardShineAnimation.h — an animation player that sweeps a shine across a reward button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ShineEffect.h"
#include "framework/ui/IAnimationPlayer.h"

namespace framework {

class RewardShineAnimation final : public engine::Behaviour, public IAnimationPlayer {
public:
    // Played again (the shop refreshes its bar on every coin change), it starts over instead of adding a
    // second sweep.
    void Play() override {
        if (!_shineEffect) return;
        _shineEffect->StopAll();
        _shineEffect->Start(_durationShine, _repeatTimeShine);
    }
    // Every sweep ends and the band goes back to the start.
    void Stop() override {
        if (!_shineEffect) return;
        _shineEffect->StopAll();
        _shineEffect->SetLocation(0.0f);
    }

    static void Describe(engine::TypeBuilder<RewardShineAnimation>& b) {
        b.Name("framework::RewardShineAnimation")
            .Field("_durationShine", &RewardShineAnimation::_durationShine)
            .Field("_repeatTimeShine", &RewardShineAnimation::_repeatTimeShine)
            .Field("_shineEffect", &RewardShineAnimation::_shineEffect);
    }

private:
    float _durationShine = 1.0f;
    float _repeatTimeShine = 1.0f;
    engine::Ref<engine::ShineEffect> _shineEffect;
};

}  // namespace framework
