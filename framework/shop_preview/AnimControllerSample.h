// AnimControllerSample.h — on a body template: plays its victory animation ("VictoryIdle").
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

// Finds the Animator on its own object when it awakes and plays one fixed state on request,
// whether through a direct call or the registered command.
class AnimControllerSample final : public engine::Behaviour {
public:
    static constexpr const char* VictoryState = "VictoryIdle";

    // Awake fills _animator, so this must not be called before it has run.
    void EnableVictory() { _animator->Play(VictoryState); }

    static void Describe(engine::TypeBuilder<AnimControllerSample>& b) {
        b.Name("framework::AnimControllerSample").Command("EnableVictory", &AnimControllerSample::EnableVictory);
    }

protected:
    void Awake() override { _animator = GetComponent<engine::Animator>(); }

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace framework
