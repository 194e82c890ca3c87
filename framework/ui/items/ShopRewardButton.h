// ShopRewardButton.h — the shop's get-coins button: bounces and shines while the player cannot afford the
// next unlock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ui/RewardShineAnimation.h"
#include "framework/ui/TweenAnimationPlayer.h"

namespace framework {

// Starts and stops two effects as a pair, a tween player and a shine. The class does not decide
// when: its caller calls PlayBounce and StopBounce, and no playing state is kept here. Both
// references are optional.
class ShopRewardButton final : public engine::Behaviour {
public:
    void PlayBounce() {
        // Tested separately from the shine, so a button that has just one of the two effects still
        // plays it.
        if (tweenAnimationPlayer) tweenAnimationPlayer->Play();
        if (_rewardShineAnimation) _rewardShineAnimation->Play();
    }
    void StopBounce() {
        if (tweenAnimationPlayer) tweenAnimationPlayer->Stop();
        if (_rewardShineAnimation) _rewardShineAnimation->Stop();
    }

    engine::Ref<TweenAnimationPlayer> tweenAnimationPlayer;

    static void Describe(engine::TypeBuilder<ShopRewardButton>& b) {
        b.Name("framework::ShopRewardButton")
            .Field("_rewardShineAnimation", &ShopRewardButton::_rewardShineAnimation)
            .Field("tweenAnimationPlayer", &ShopRewardButton::tweenAnimationPlayer);
    }

private:
    engine::Ref<RewardShineAnimation> _rewardShineAnimation;
};

}  // namespace framework
