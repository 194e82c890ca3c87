// ParticleSystem.h — an emitter that simulates each of its particles.
//
// While playing it emits `rateOverTime` particles a second and its bursts over each `duration` (looping, or
// once), after `startDelay`, at most `maxParticles` at once. Stop(StopEmitting) ends the emission and lets
// the particles die out; the system is stopped once none are left (StopEmittingAndClear: at once).
// Becoming stopped raises `stopped` and runs the stop action. Play and Stop act on the child systems too
// unless told otherwise.
//
// Each particle is born on the emitter's shape (a point, inside a sphere, or on a cone's base disc heading
// within its angle of the local +y axis), with a lifetime, speed and size drawn from their ranges, and
// flies under gravity × `gravityModifier`. Its size is its start size × the size-over-lifetime multiplier,
// its colour the start colour × the colour-over-lifetime gradient, both at its age / lifetime. In local
// simulation space the particles move with the emitter; in world space they stay where they were born.
// Either way the whole effect scales with the emitter's hierarchy. The random numbers come from the
// system's own generator: a fixed `randomSeed` repeats the same particles on every Play, 0 takes a seed
// from the runtime's random numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemShapeType { Point, Sphere, Cone };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemBlendMode { Alpha, Additive };

// A value drawn anew for each particle, uniformly between `min` and `max`. Authored as one number (both
// ends) or as [min, max].
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    ParticleRange() = default;
    ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a plain number is a fixed range
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float At(float t) const { return min + (max - min) * t; }
};

template <>
struct FieldCodec<ParticleRange> {
    static void Read(ParticleRange& out, const nlohmann::json& j, ILoadContext& ctx);
    static nlohmann::ordered_json Write(const ParticleRange& v);
};

struct ParticleShape {
    ParticleSystemShapeType kind = ParticleSystemShapeType::Point;
    float radius = 0.0f;  // sphere: born inside it, flying outwards; cone: born on its base disc
    float angle = 25.0f;  // cone: degrees between the local +y axis and the widest heading
    static void Describe(TypeBuilder<ParticleShape>& b) {
        b.Name("engine::ParticleShape")
            .Field("kind", &ParticleShape::kind)
            .Field("radius", &ParticleShape::radius)
            .Field("angle", &ParticleShape::angle);
    }
};

// One stop of a colour gradient over a particle's life (0 born, 1 dying).
struct ParticleColorKey {
    float time = 0.0f;
    glm::vec4 color{1.0f};
    static void Describe(TypeBuilder<ParticleColorKey>& b) {
        b.Name("engine::ParticleColorKey")
            .Field("time", &ParticleColorKey::time)
            .Field("color", &ParticleColorKey::color);
    }
};

struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};  // units a second, in the simulation space
    float age = 0.0f;          // seconds since birth
    float lifetime = 1.0f;
    float startSize = 0.1f;  // across; in world space already scaled by the hierarchy at birth
    float Life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }  // 0 born .. 1 dying
};

// What a live particle looks like now, in world space: what the renderer draws.
struct ParticleLook {
    glm::vec3 position{0.0f};
    float size = 0.0f;  // across
    glm::vec4 color{1.0f};
};

struct ParticleBurst {
    float time = 0.0f;   // seconds into each cycle of the system
    int count = 30;
    int cycles = 1;      // how many times, `interval` apart
    float interval = 0.01f;
    static void Describe(TypeBuilder<ParticleBurst>& b) {
        b.Name("engine::ParticleBurst")
            .Field("time", &ParticleBurst::time)
            .Field("count", &ParticleBurst::count)
            .Field("cycles", &ParticleBurst::cycles)
            .Field("interval", &ParticleBurst::interval);
    }
};

class ParticleSystem final : public Behaviour {
public:
    Event<ParticleSystem&> stopped;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles now, playing or not.
    void Emit(int count);

    // Playing: emitting, or its particles still alive after a Stop.
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsEmitting() const { return _state == State::Playing && _emitting; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // The live particles, oldest first.
    std::span<const Particle> Particles() const { return _particles; }
    ParticleLook Look(const Particle& p) const;
    // Appends the look of every live particle, oldest first (the renderer's one pass over them).
    void AppendLooks(std::vector<ParticleLook>& out) const;
    // Seconds into the current cycle (after the start delay).
    float GetTime() const;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _looping; }
    void SetLoop(bool loop) { _looping = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float StartDelay() const { return _startDelay; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    // The longest a particle lives.
    float StartLifetime() const { return std::max(_startLifetime.min, _startLifetime.max); }
    void SetStartLifetime(ParticleRange seconds) { _startLifetime = seconds; }
    ParticleRange StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(ParticleRange unitsPerSecond) { _startSpeed = unitsPerSecond; }
    ParticleRange StartSize() const { return _startSize; }
    void SetStartSize(ParticleRange size) { _startSize = size; }
    glm::vec4 StartColor() const { return _startColor; }
    void SetStartColor(glm::vec4 color) { _startColor = color; }
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    ParticleShape& Shape() { return _shape; }
    ParticleSystemSimulationSpace SimulationSpace() const { return _simulationSpace; }
    void SetSimulationSpace(ParticleSystemSimulationSpace space) { _simulationSpace = space; }
    // Multipliers of the start size at birth (x) and at death (y).
    glm::vec2 SizeOverLifetime() const { return _sizeOverLifetime; }
    void SetSizeOverLifetime(glm::vec2 startAndEnd) { _sizeOverLifetime = startAndEnd; }
    // Keys in time order; empty leaves the start colour as it is.
    std::vector<ParticleColorKey>& ColorOverLifetime() { return _colorOverLifetime; }
    ParticleSystemBlendMode BlendMode() const { return _blendMode; }
    void SetBlendMode(ParticleSystemBlendMode mode) { _blendMode = mode; }
    std::uint32_t RandomSeed() const { return _randomSeed; }
    void SetRandomSeed(std::uint32_t seed);
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int max) { _maxParticles = max; }
    std::vector<ParticleBurst>& Bursts() { return _bursts; }
    ParticleSystemStopAction StopAction() const { return _stopAction; }
    void SetStopAction(ParticleSystemStopAction action) { _stopAction = action; }
    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }
    bool UseUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }

    // Runs the system for `deltaTime` seconds (before simulation speed), as Update does while playing.
    void Advance(float deltaTime);

    static void Describe(TypeBuilder<ParticleSystem>& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Children();
    void EmitBetween(float from, float to);  // system time, after the delay
    void FinishStop();
    void Spawn();
    float NextRandom();         // [0, 1)
    glm::vec3 NextDirection();  // uniform on the unit sphere
    // Simulation space to world, and the factor on sizes that goes with it.
    glm::mat4 ToWorld(float& sizeScale) const;
    ParticleLook LookWith(const Particle& p, const glm::mat4& toWorld, float sizeScale) const;

    float _duration = 5.0f;
    bool _looping = true;
    bool _playOnAwake = true;
    float _startDelay = 0.0f;
    ParticleRange _startLifetime{5.0f};
    ParticleRange _startSpeed{1.0f};
    ParticleRange _startSize{0.1f};
    glm::vec4 _startColor{1.0f};
    float _gravityModifier = 0.0f;
    ParticleShape _shape;
    ParticleSystemSimulationSpace _simulationSpace = ParticleSystemSimulationSpace::Local;
    glm::vec2 _sizeOverLifetime{1.0f, 1.0f};
    std::vector<ParticleColorKey> _colorOverLifetime;
    ParticleSystemBlendMode _blendMode = ParticleSystemBlendMode::Alpha;
    std::uint32_t _randomSeed = 0;
    float _rateOverTime = 10.0f;
    int _maxParticles = 1000;
    std::vector<ParticleBurst> _bursts;
    ParticleSystemStopAction _stopAction = ParticleSystemStopAction::None;
    float _simulationSpeed = 1.0f;
    bool _useUnscaledTime = false;

    State _state = State::Stopped;
    bool _emitting = false;
    float _playTime = 0.0f;  // since Play, delay included
    float _emitCarry = 0.0f;  // fraction of a particle owed by the rate
    std::vector<Particle> _particles;  // kept between frames: steady emission allocates nothing
    std::uint32_t _random = 0;  // the generator's state
    bool _randomReady = false;
};

}  // namespace engine
