// PlayParticlesWithAnimator.h — particle effects that animation clips start by name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class PlayParticlesWithAnimator final : public engine::Behaviour {
public:
    // Takes no arguments, so a clip needs nothing but the command's name to start the effect.
    void PlayLeftParticles() {
        if (auto* particles = _leftParticles.Get()) particles->Play();
    }
    void PlayRightParticles() {
        if (auto* particles = _rightParticles.Get()) particles->Play();
    }

    static void Describe(engine::TypeBuilder<PlayParticlesWithAnimator>& b) {
        // The command names are plain strings, separate from the C++ method names: renaming a
        // method leaves them as they are, while changing a string breaks the clips that use it.
        b.Name("game::PlayParticlesWithAnimator")
            .Field("_leftParticles", &PlayParticlesWithAnimator::_leftParticles)
            .Field("_rightParticles", &PlayParticlesWithAnimator::_rightParticles)
            .Command("PlayLeftParticles", &PlayParticlesWithAnimator::PlayLeftParticles)
            .Command("PlayRightParticles", &PlayParticlesWithAnimator::PlayRightParticles);
    }

private:
    // Either side may be unset; its command then does nothing and the other still works.
    engine::Ref<engine::ParticleSystem> _leftParticles;
    engine::Ref<engine::ParticleSystem> _rightParticles;
};

}  // namespace game
