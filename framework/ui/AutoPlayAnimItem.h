// AutoPlayAnimItem.h — plays tween components and animation players while a screen is shown: each starts
// when the screen has faded in and is rewound (or stopped) when it has faded out.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/tween_components/TweenAnimation.h"
#include "framework/tween_components/TweenSequence.h"
#include "framework/ui/BaseScreen.h"
#include "framework/ui/IAnimationPlayer.h"

namespace framework {

class AutoPlayAnimItem final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AutoPlayAnimItem>& b) {
        b.Name("framework::AutoPlayAnimItem")
            .Field("_baseScreen", &AutoPlayAnimItem::_baseScreen)
            .Field("_seqArray", &AutoPlayAnimItem::_seqArray)
            .Field("_animArray", &AutoPlayAnimItem::_animArray);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFinished();
    void HideFinished();

    engine::Ref<BaseScreen> _baseScreen;
    std::vector<engine::Ref<TweenSequence>> _seqArray;
    std::vector<engine::Ref<TweenAnimation>> _animArray;
    // Every component on this object that is an animation player.
    std::vector<engine::Ref<IAnimationPlayer>> _animationPlayers;
};

}  // namespace framework
