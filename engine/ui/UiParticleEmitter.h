// UiParticleEmitter.h — a burst of particle images that fly from the emitter to an attractor (coins
// flying to the wallet), as data: the renderer draws Particles() with the sprite on the emitter's canvas.
//
// Emit(count) spawns `count` particles spread around the emitter's world position, one every `interval`
// seconds; each flies to the attractor's current world position in `duration` seconds (easing in, so it
// speeds up towards the target), shrinking from `startScale` to `endScale`. When a particle arrives the
// emit's per-particle callback runs with its index, and after the last one the completion callback.
// Game time drives it; destroying or disabling the emitter drops the particles without callbacks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct UiParticle {
    glm::vec3 position{0.0f};  // world
    glm::vec3 start{0.0f};
    float delay = 0.0f;        // seconds before it starts moving (it is not drawn until then)
    float age = 0.0f;          // seconds since it started moving
    float scale = 1.0f;
    float alpha = 1.0f;
    int index = 0;
    bool visible = false;
};

class UiParticleEmitter final : public Behaviour {
public:
    using ArrivalCallback = std::function<void(int index)>;

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Transform* Attractor() const { return _attractor.Get(); }
    void SetAttractor(Transform* attractor) { _attractor = attractor; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }
    float Spread() const { return _spread; }
    void SetSpread(float radius) { _spread = radius; }
    void SetScales(float start, float end) { _startScale = start, _endScale = end; }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }

    void Emit(int count, ArrivalCallback onArrive = {}, std::function<void()> onComplete = {});
    // Drops every particle in flight, without callbacks.
    void Clear();
    const std::vector<UiParticle>& Particles() const { return _particles; }
    bool IsEmitting() const { return !_particles.empty(); }

    static void Describe(TypeBuilder<UiParticleEmitter>& b) {
        b.Name("engine::UiParticleEmitter")
            .Field("_sprite", &UiParticleEmitter::_sprite)
            .Field("_attractor", &UiParticleEmitter::_attractor)
            .Field("_duration", &UiParticleEmitter::_duration)
            .Field("_interval", &UiParticleEmitter::_interval)
            .Field("_spread", &UiParticleEmitter::_spread)
            .Field("_startScale", &UiParticleEmitter::_startScale)
            .Field("_endScale", &UiParticleEmitter::_endScale)
            .Field("_color", &UiParticleEmitter::_color)
            .Command("Emit", &UiParticleEmitter::EmitCount);
    }

protected:
    void Update() override;
    void OnDisable() override { Clear(); }

private:
    struct Burst {
        int remaining = 0;
        ArrivalCallback onArrive;
        std::function<void()> onComplete;
    };
    struct Flight {
        std::shared_ptr<Burst> burst;
    };
    void EmitCount(int count) { Emit(count); }

    Ref<Sprite> _sprite;
    Ref<Transform> _attractor;
    float _duration = 0.8f;
    float _interval = 0.05f;
    float _spread = 60.0f;
    float _startScale = 1.0f;
    float _endScale = 0.6f;
    glm::vec4 _color{1.0f};

    std::vector<UiParticle> _particles;
    std::vector<Flight> _flights;  // parallel to _particles
    int _clears = 0;
};

}  // namespace engine
