// UiParticleEmitter.h — a burst of particle images that fly from the emitter to an attractor (coins
// flying to the wallet), as data: the renderer draws Particles() with the sprite on the emitter's canvas.
//
// Emit(count) spawns `count` particles spread around the emitter, one every `interval` seconds; each
// launches from where the emitter is at its turn and flies to the attractor's current position in
// `duration` seconds (easing in, so it speeds up towards the target), shrinking from `startScale` to
// `endScale`. With the attractor option off (or no attractor) a particle drifts out past its spread and
// fades instead. When a particle arrives the emit's per-particle callback runs with its index, and after
// the last one the completion callback. Play() emits the authored burst (`_burstCount`); the play mode says
// whether that happens by itself each time the emitter is enabled. Stop() drops what is in flight.
//
// Positions are those the emitter's canvas draws at. The emitter constraint moves the emitter, every frame,
// to where its transform shows on that canvas; targets and constraints that are not UI elements are seen
// through the main camera. In World space the particles keep their positions when the emitter moves; in
// Local space they are kept relative to the emitter and travel with it (Particles() then holds local
// positions). Game time drives it; destroying or disabling the emitter drops the particles without callbacks.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {


enum class UiParticlePlayMode { Manual, PlayOnAwake };
enum class UiParticleSpace { World, Local };

struct UiParticle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 start{0.0f};
    glm::vec3 offset{0.0f};    // its place in the spread, from the emitter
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
    bool UsesAttractor() const { return _useAttractor; }
    void SetUseAttractor(bool use) { _useAttractor = use; }
    // The flight of one particle.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds; }
    float Spread() const { return _spread; }
    void SetSpread(float radius) { _spread = radius; }
    void SetScales(float start, float end) { _startScale = start, _endScale = end; }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }

    UiParticlePlayMode PlayMode() const { return _playMode; }
    void SetPlayMode(UiParticlePlayMode mode) { _playMode = mode; }
    int BurstCount() const { return _burstCount; }
    void SetBurstCount(int count) { _burstCount = count; }
    // From Play() until the burst's last particle has arrived.
    float TotalDuration() const;

    bool UsesEmitterConstraint() const { return _useEmitterConstraint; }
    void SetUseEmitterConstraint(bool use) { _useEmitterConstraint = use; }
    Transform* EmitterConstraint() const { return _emitterConstraint.Get(); }
    void SetEmitterConstraint(Transform* constraint) { _emitterConstraint = constraint; }
    UiParticleSpace SimulationSpace() const { return _simulationSpace; }
    // Keeps the particles in flight where they are drawn.
    void SetSimulationSpace(UiParticleSpace space);
    // The rectangle of the canvas the particles are drawn on: screen points are placed on its plane.
    RectTransform* CanvasRect() const { return _canvasRect.Get(); }
    void SetCanvasRect(RectTransform* rect) { _canvasRect = rect; }

    void Play();
    // Drops every particle in flight, without callbacks.
    void Stop() { Clear(); }
    void Emit(int count, ArrivalCallback onArrive = {}, std::function<void()> onComplete = {});
    void Clear();
    const std::vector<UiParticle>& Particles() const { return _particles; }
    bool IsEmitting() const { return !_particles.empty(); }

    // The screen pixel of a transform: a UI element through its canvas's camera (as it is on an overlay),
    // anything else through the main camera (its world x, y without one).
    static glm::vec2 ScreenPointOf(const Transform& transform);
    // Moves the emitter to where a screen pixel lands on its canvas.
    void PlaceAtScreenPoint(glm::vec2 screenPoint);

    static void Describe(TypeBuilder<UiParticleEmitter>& b) {
        b.Name("engine::UiParticleEmitter")
            .Field("_sprite", &UiParticleEmitter::_sprite)
            .Field("_attractor", &UiParticleEmitter::_attractor)
            .Field("_useAttractor", &UiParticleEmitter::_useAttractor)
            .Field("_duration", &UiParticleEmitter::_duration)
            .Field("_interval", &UiParticleEmitter::_interval)
            .Field("_spread", &UiParticleEmitter::_spread)
            .Field("_startScale", &UiParticleEmitter::_startScale)
            .Field("_endScale", &UiParticleEmitter::_endScale)
            .Field("_color", &UiParticleEmitter::_color)
            .Field("_playMode", &UiParticleEmitter::_playMode)
            .Field("_burstCount", &UiParticleEmitter::_burstCount)
            .Field("_useEmitterConstraint", &UiParticleEmitter::_useEmitterConstraint)
            .Field("_emitterConstraint", &UiParticleEmitter::_emitterConstraint)
            .Field("_simulationSpace", &UiParticleEmitter::_simulationSpace)
            .Field("_canvasRect", &UiParticleEmitter::_canvasRect)
            .Command("Emit", &UiParticleEmitter::EmitCount)
            .Command("Play", &UiParticleEmitter::Play)
            .Command("Stop", &UiParticleEmitter::Stop);
    }

protected:
    void OnEnable() override;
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
    void FollowConstraint();
    // Where a transform shows on this emitter's canvas, in the simulation space.
    glm::vec3 PointInSpace(const Transform& transform) const;
    glm::vec3 Origin() const;

    Ref<Sprite> _sprite;
    Ref<Transform> _attractor;
    bool _useAttractor = true;
    float _duration = 0.8f;
    float _interval = 0.05f;
    float _spread = 60.0f;
    float _startScale = 1.0f;
    float _endScale = 0.6f;
    glm::vec4 _color{1.0f};
    UiParticlePlayMode _playMode = UiParticlePlayMode::Manual;
    int _burstCount = 10;
    bool _useEmitterConstraint = false;
    Ref<Transform> _emitterConstraint;
    UiParticleSpace _simulationSpace = UiParticleSpace::World;
    Ref<RectTransform> _canvasRect;

    std::vector<UiParticle> _particles;
    std::vector<Flight> _flights;  // parallel to _particles
    int _clears = 0;
};

}  // namespace engine
