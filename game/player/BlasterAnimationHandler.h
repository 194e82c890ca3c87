// BlasterAnimationHandler.h — plays a blaster model's shot animation for the scenario's actions.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

// Behaviour that starts its animator's shot state on command. _animator is dereferenced directly,
// so it has to be assigned before the command runs.
class BlasterAnimationHandler final : public engine::Behaviour {
public:
    // Asks for the shot state on layer 0 from time 0.0, its beginning.
    void PlayAnimation() { _animator->Play("Base Layer.Shot", 0, 0.0f); }

    static void Describe(engine::TypeBuilder<BlasterAnimationHandler>& b) {
        b.Name("game::BlasterAnimationHandler")
            .Field("_animator", &BlasterAnimationHandler::_animator)
            .Command("PlayAnimation", &BlasterAnimationHandler::PlayAnimation);
    }

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
