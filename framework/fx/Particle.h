// Particle.h — the base of every pooled effect: how long it plays, whether it plays by itself when
// created, and play and stop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

class Particle : public engine::Behaviour {
public:
    virtual float Duration() const = 0;
    virtual bool PlayOnAwake() const = 0;
    virtual void SetPlayOnAwake(bool playOnAwake) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;

    static void Describe(engine::TypeBuilder<Particle>& b) { b.Name("framework::Particle"); }

protected:
    Particle() = default;
};

}  // namespace framework
