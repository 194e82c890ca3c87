// ParticlesStopper.h — freezes a particle effect a set time after each enabling (paused, not cleared).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class ParticlesStopper final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ParticlesStopper>& b) {
        b.Name("game::ParticlesStopper")
            .Field("_particles", &ParticlesStopper::_particles)
            .Field("_delay", &ParticlesStopper::_delay);
    }

protected:
    // The handle is kept so that OnDestroy can stop a wait still in progress.
    void OnEnable() override { _stopParticlesRoutine = StartCoroutine(PauseAfterDelay()); }
    void OnDestroy() override {
        // The handle is still empty if the component was never enabled.
        if (_stopParticlesRoutine) StopCoroutine(_stopParticlesRoutine);
    }

private:
    engine::Coroutine PauseAfterDelay();

    // May be unset: the coroutine tests it after the wait and then does nothing.
    engine::Ref<engine::ParticleSystem> _particles;
    // Read as the wait begins, so a later change counts from the next enabling.
    float _delay = 0.0f;  // seconds
    engine::CoroutineHandle _stopParticlesRoutine;
};

}  // namespace game
