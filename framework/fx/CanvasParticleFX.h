// CanvasParticleFX.h — an effect of particle images on a canvas (flying coins).
#pragma once

#include "engine/ui/UiParticleEmitter.h"
#include "framework/fx/Particle.h"

namespace framework {

class CanvasParticleFX final : public Particle {
public:
    engine::UiParticleEmitter* ParticleFX() const { return _particle.Get(); }

    // The whole burst, from play to the last particle's arrival.
    float Duration() const override { return Emitter().TotalDuration(); }
    bool PlayOnAwake() const override { return Emitter().PlayMode() == engine::UiParticlePlayMode::PlayOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) override {
        Emitter().SetPlayMode(playOnAwake ? engine::UiParticlePlayMode::PlayOnAwake : engine::UiParticlePlayMode::Manual);
    }
    void Play() override { Emitter().Play(); }
    void Stop() override { Emitter().Stop(); }

    static void Describe(engine::TypeBuilder<CanvasParticleFX>& b) {
        b.Name("framework::CanvasParticleFX").Base<Particle>().Field("_particle", &CanvasParticleFX::_particle);
    }

private:
    engine::UiParticleEmitter& Emitter() const { return *_particle; }

    engine::Ref<engine::UiParticleEmitter> _particle;
};

}  // namespace framework
