#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kMaxCyclesPerFrame = 64;
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& b) {
    b.Name("engine::ParticleSystem")
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_looping", &ParticleSystem::_looping)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_startDelay", &ParticleSystem::_startDelay)
        .Field("_startLifetime", &ParticleSystem::_startLifetime)
        .Field("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Field("_maxParticles", &ParticleSystem::_maxParticles)
        .Field("_bursts", &ParticleSystem::_bursts)
        .Field("_stopAction", &ParticleSystem::_stopAction)
        .Field("_simulationSpeed", &ParticleSystem::_simulationSpeed)
        .Field("_useUnscaledTime", &ParticleSystem::_useUnscaledTime);
}

std::vector<ParticleSystem*> ParticleSystem::Children() {
    auto all = GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
    std::erase(all, this);
    return all;
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake && !IsPlaying()) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    if (_state == State::Paused) {
        _state = State::Playing;
    } else if (_state == State::Stopped || !_emitting) {
        _state = State::Playing;
        _emitting = true;
        _playTime = 0.0f;
        _emitCarry = 0.0f;
    }
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Stop(false, behavior);
    if (_state == State::Stopped) return;
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _lifetimes.clear();
    if (_lifetimes.empty()) FinishStop();
}

void ParticleSystem::Pause(bool withChildren) {
    if (_state == State::Playing) _state = State::Paused;
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    _lifetimes.clear();
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Clear(false);
    if (_state != State::Stopped && !_emitting) FinishStop();
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(0, _maxParticles - ParticleCount());
    const int n = std::min(std::max(0, count), room);
    if (n > 0 && _startLifetime > 0.0f) _lifetimes.insert(_lifetimes.end(), static_cast<std::size_t>(n), _startLifetime);
}

float ParticleSystem::GetTime() const {
    const float t = std::max(0.0f, _playTime - _startDelay);
    if (_duration <= 0.0f) return 0.0f;
    return _looping ? std::fmod(t, _duration) : std::min(t, _duration);
}

void ParticleSystem::FinishStop() {
    _state = State::Stopped;
    _emitting = false;
    _playTime = 0.0f;
    Ref<ParticleSystem> self(this);
    GetRuntime().Guard([&] { stopped.Raise(*this); });
    if (!self) return;
    switch (_stopAction) {
        case ParticleSystemStopAction::Disable: GetGameObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Destroy(&GetGameObject()); break;
        case ParticleSystemStopAction::None:
        case ParticleSystemStopAction::Callback: break;
    }
}

void ParticleSystem::Update() {
    if (_state != State::Playing) return;
    Advance(_useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Advance(float deltaTime) {
    if (_state != State::Playing) return;
    const float dt = std::max(0.0f, deltaTime * _simulationSpeed);
    // Age first: a particle born this frame lives its whole lifetime from now.
    for (float& life : _lifetimes) life -= dt;
    std::erase_if(_lifetimes, [](float life) { return life <= 0.0f; });

    if (_emitting) {
        const float from = _playTime - _startDelay;
        _playTime += dt;
        const float to = _playTime - _startDelay;
        if (to > 0.0f) EmitBetween(std::max(0.0f, from), to);
        if (!_looping && to >= _duration) _emitting = false;
    }
    if (!_emitting && _lifetimes.empty()) FinishStop();
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (_duration <= 0.0f) return;
    if (!_looping) {
        to = std::min(to, _duration);
        if (to <= from) return;
    }
    // Each cycle of the duration separately, so that bursts repeat per cycle.
    const int firstCycle = static_cast<int>(std::floor(from / _duration));
    const int lastCycle = std::min(firstCycle + kMaxCyclesPerFrame, static_cast<int>(std::floor(to / _duration)));
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float base = static_cast<float>(cycle) * _duration;
        const float a = std::max(from, base) - base;
        const float b = std::min(to, base + _duration) - base;
        if (b <= a) continue;
        _emitCarry += _rateOverTime * (b - a);
        const int whole = static_cast<int>(std::floor(_emitCarry));
        _emitCarry -= static_cast<float>(whole);
        Emit(whole);
        for (const ParticleBurst& burst : _bursts)
            for (int n = 0; n < std::max(1, burst.cycles); ++n) {
                const float at = burst.time + static_cast<float>(n) * burst.interval;
                if (at >= _duration) break;
                // Half-open [a, b): a burst at a cycle's start belongs to the frame that starts it.
                if (at >= a && at < b) Emit(burst.count);
            }
    }
}

}  // namespace engine
