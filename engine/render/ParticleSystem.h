// ParticleSystem.h — an emitter kept as data: when and how many particles exist, not what they look like.
//
// While playing it emits `rateOverTime` particles a second and its bursts over each `duration` (looping, or
// once), after `startDelay`; each particle lives `startLifetime` seconds, at most `maxParticles` at once.
// Stop(StopEmitting) ends the emission and lets the particles die out; the system is stopped once none
// are left (StopEmittingAndClear: at once). Becoming stopped raises `stopped` and runs the stop action.
// Play and Stop act on the child systems too unless told otherwise.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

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
    int ParticleCount() const { return static_cast<int>(_lifetimes.size()); }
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
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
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

    float _duration = 5.0f;
    bool _looping = true;
    bool _playOnAwake = true;
    float _startDelay = 0.0f;
    float _startLifetime = 5.0f;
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
    std::vector<float> _lifetimes;  // seconds left, one per particle
};

}  // namespace engine
