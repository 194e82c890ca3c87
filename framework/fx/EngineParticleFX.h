// EngineParticleFX.h — an effect played by an engine particle system.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/fx/Particle.h"

namespace framework {

// Forwards the Particle calls to an engine particle system, so FXManager can play and stop it
// without knowing its kind; the concrete type matters to it just for placement.
class EngineParticleFX final : public Particle {
public:
    engine::ParticleSystem* EngineParticle() const { return _particle.Get(); }

    float Duration() const override { return System().Duration(); }
    bool PlayOnAwake() const override { return System().PlayOnAwake(); }
    void SetPlayOnAwake(bool playOnAwake) override { System().SetPlayOnAwake(playOnAwake); }
    void Play() override { System().Play(); }
    void Stop() override { System().Stop(); }

    static void Describe(engine::TypeBuilder<EngineParticleFX>& b) {
        b.Name("framework::EngineParticleFX").Base<Particle>().Field("_particle", &EngineParticleFX::_particle);
    }

private:
    // Dereferences without a check, so _particle must be set before any call that goes through
    // here; EngineParticle returns a pointer that can be tested first.
    engine::ParticleSystem& System() const { return *_particle; }

    engine::Ref<engine::ParticleSystem> _particle;
};

}  // namespace framework
