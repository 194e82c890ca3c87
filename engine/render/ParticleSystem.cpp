/*
 * Simulates particles and turns them into world-space looks. Update hands the frame's delta to
 * Advance, which ages and drops particles, moves the survivors, then gives the elapsed slice of
 * system time to EmitBetween, which reaches Spawn through Emit. _state and _emitting together tell
 * a system that emits from one that only lets its particles die out. FinishStop is the one way
 * back to Stopped, and it may disable or destroy the object, so callers do nothing after it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Bounds the loop in EmitBetween when the duration is tiny against the step: 0.001 s with a 1 s
// step visits 65 cycles, not 1000.
constexpr int kMaxCyclesPerFrame = 64;
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;

// The largest of a matrix's axis lengths: how much it scales sizes.
float MaxScale(const glm::mat3& m) {
    // The columns are the transformed axes, so a scale of (1, 2, 3) gives 3 whatever the rotation.
    return std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
}
}  // namespace

// On any other form `out` keeps the value it had.
void FieldCodec<ParticleRange>::Read(ParticleRange& out, const nlohmann::json& j, ILoadContext& ctx) {
    if (j.is_number()) {
        out = ParticleRange(j.get<float>());
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = ParticleRange(j[0].get<float>(), j[1].get<float>());
    } else {
        ctx.Fail("expected a number or [min, max]");
    }
}

nlohmann::ordered_json FieldCodec<ParticleRange>::Write(const ParticleRange& v) {
    // Equal ends go back to the single-number form that Read also takes.
    if (v.min == v.max) return FieldCodec<float>::Write(v.min);
    return {FieldCodec<float>::Write(v.min), FieldCodec<float>::Write(v.max)};
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& b) {
    b.Name("engine::ParticleSystem")
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_looping", &ParticleSystem::_looping)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_startDelay", &ParticleSystem::_startDelay)
        .Field("_startLifetime", &ParticleSystem::_startLifetime)
        .Field("_startSpeed", &ParticleSystem::_startSpeed)
        .Field("_startSize", &ParticleSystem::_startSize)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Field("_gravityModifier", &ParticleSystem::_gravityModifier)
        .Field("_shape", &ParticleSystem::_shape)
        .Field("_simulationSpace", &ParticleSystem::_simulationSpace)
        .Field("_sizeOverLifetime", &ParticleSystem::_sizeOverLifetime)
        .Field("_colorOverLifetime", &ParticleSystem::_colorOverLifetime)
        .Field("_blendMode", &ParticleSystem::_blendMode)
        .Field("_randomSeed", &ParticleSystem::_randomSeed)
        .Field("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Field("_maxParticles", &ParticleSystem::_maxParticles)
        .Field("_bursts", &ParticleSystem::_bursts)
        .Field("_stopAction", &ParticleSystem::_stopAction)
        .Field("_simulationSpeed", &ParticleSystem::_simulationSpeed)
        .Field("_useUnscaledTime", &ParticleSystem::_useUnscaledTime);
}

// Leaves this system out, since the callers treat it themselves. They pass false on to each child,
// so no child searches again.
std::vector<ParticleSystem*> ParticleSystem::Children() {
    auto all = GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
    std::erase(all, this);
    return all;
}

void ParticleSystem::OnEnable() {
    // A paused system does not count as playing, so enabling it resumes it. Children are left to
    // their own flag.
    if (_playOnAwake && !IsPlaying()) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    // A pause keeps the clock and _emitting, so a system paused while dying out goes on dying out.
    // The other branch restarts the clock but keeps live particles; a system already emitting is
    // left as it is.
    if (_state == State::Paused) {
        _state = State::Playing;
    } else if (_state == State::Stopped || !_emitting) {
        _state = State::Playing;
        _emitting = true;
        _playTime = 0.0f;
        _emitCarry = 0.0f;
        if (_randomSeed != 0) _randomReady = false;  // the same particles on every play
    }
    // The counterpart of IdleUpdate in Update, which is called whenever the system is not playing.
    GetRuntime().WakeDispatch(*this);
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    // Children come first because FinishStop below may disable or destroy this object.
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Stop(false, behavior);
    if (_state == State::Stopped) return;
    _emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _particles.clear();
    // With particles left, Advance finishes the stop when the last one dies.
    if (_particles.empty()) FinishStop();
}

void ParticleSystem::Pause(bool withChildren) {
    if (_state == State::Playing) _state = State::Paused;
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    _particles.clear();
    if (withChildren)
        for (ParticleSystem* c : Children()) c->Clear(false);
    // Once emission is over, only live particles hold off the stop, so clearing them completes it.
    // A system still emitting plays on.
    if (_state != State::Stopped && !_emitting) FinishStop();
}

void ParticleSystem::Emit(int count) {
    // With a maximum of 1000 and 990 alive, a count of 30 adds 10; the rest are dropped, not owed.
    // A negative count adds none.
    const int room = std::max(0, _maxParticles - ParticleCount());
    const int n = std::min(std::max(0, count), room);
    for (int i = 0; i < n; ++i) Spawn();
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    _randomSeed = seed;
    // The next draw reseeds; particles already alive keep what they drew.
    _randomReady = false;
}

float ParticleSystem::NextRandom() {
    if (!_randomReady) {
        _random = _randomSeed != 0 ? _randomSeed : static_cast<std::uint32_t>(GetRuntime().RandomEngine()());
        _randomReady = true;
    }
    // A counter through a 32-bit mix: cheap, and every seed gives a good sequence.
    std::uint32_t z = (_random += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    // The top 24 bits over 2^24: a float holds these exactly, so the largest result is just below
    // 1 and never rounds up to it.
    return static_cast<float>(z >> 8) * (1.0f / 16777216.0f);
}

glm::vec3 ParticleSystem::NextDirection() {
    // Slices of a sphere with equal height have equal area, so an even y with an even angle
    // spreads headings evenly. For y = 0.6, r is 0.8.
    const float y = 1.0f - 2.0f * NextRandom();
    const float phi = 2.0f * kPi * NextRandom();
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {r * std::cos(phi), y, r * std::sin(phi)};
}

void ParticleSystem::Spawn() {
    Particle p;
    p.lifetime = _startLifetime.At(NextRandom());
    // No particle is born, though one random number has been used.
    if (p.lifetime <= 0.0f) return;
    glm::vec3 direction;
    // The shapes use two, three and four random numbers in turn. Changing the number or order of
    // draws changes the effect that a fixed seed gives.
    switch (_shape.kind) {
        case ParticleSystemShapeType::Point:
            direction = NextDirection();
            break;
        case ParticleSystemShapeType::Sphere:
            direction = NextDirection();
            // Volume grows with the cube of the radius: a draw of 0.125 lands at half of it.
            p.position = direction * (_shape.radius * std::cbrt(NextRandom()));  // even through the volume
            break;
        case ParticleSystemShapeType::Cone: {
            const float spread = glm::radians(std::clamp(_shape.angle, 0.0f, 180.0f));
            // At 25 degrees y runs from 1 down to about 0.906; at 0 every heading is straight up,
            // and at 180 the cap is the whole sphere.
            const float y = 1.0f - NextRandom() * (1.0f - std::cos(spread));  // even over the cap of headings
            const float phi = 2.0f * kPi * NextRandom();
            const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
            direction = {r * std::cos(phi), y, r * std::sin(phi)};
            // Area grows with the square of the radius, so a draw of 0.25 lands at half of it.
            const float at = _shape.radius * std::sqrt(NextRandom());  // even over the base disc
            const float around = 2.0f * kPi * NextRandom();
            p.position = {at * std::cos(around), 0.0f, at * std::sin(around)};
            break;
        }
    }
    p.velocity = direction * _startSpeed.At(NextRandom());
    p.startSize = _startSize.At(NextRandom());
    // World particles take the emitter's transform once, here, and ToWorld then returns the
    // identity. The hierarchy's scale also applies to speed, while translation touches only the
    // position.
    if (_simulationSpace == ParticleSystemSimulationSpace::World) {
        const glm::mat4& m = GetTransform().LocalToWorldMatrix();
        p.position = glm::vec3(m * glm::vec4(p.position, 1.0f));
        p.velocity = glm::mat3(m) * p.velocity;
        p.startSize *= MaxScale(glm::mat3(m));
    }
    _particles.push_back(p);
}

glm::mat4 ParticleSystem::ToWorld(float& sizeScale) const {
    sizeScale = 1.0f;  // world particles were sized when born
    if (_simulationSpace == ParticleSystemSimulationSpace::World) return glm::mat4(1.0f);
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    sizeScale = MaxScale(glm::mat3(m));
    return m;
}

ParticleLook ParticleSystem::LookWith(const Particle& p, const glm::mat4& toWorld, float sizeScale) const {
    const float life = std::clamp(p.Life(), 0.0f, 1.0f);
    ParticleLook look;
    look.position = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
    const float multiplier = glm::mix(_sizeOverLifetime.x, _sizeOverLifetime.y, life);
    // A negative multiplier gives size 0. Start size 0.2, scale 2 and multipliers 1 to 0 give 0.2
    // at half life.
    look.size = std::max(0.0f, p.startSize * sizeScale * multiplier);
    look.color = _startColor;
    const auto& keys = _colorOverLifetime;
    if (keys.empty()) return look;
    if (life <= keys.front().time) {
        look.color *= keys.front().color;
        return look;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Finds the first key at or after this life, which relies on keys in time order. Keys at
        // 0.2 and 0.6 with life 0.5 blend at 0.75. Two keys at the same time make a hard step.
        if (life > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (life - keys[i - 1].time) / span : 1.0f;
        look.color *= glm::mix(keys[i - 1].color, keys[i].color, t);
        return look;
    }
    look.color *= keys.back().color;
    return look;
}

ParticleLook ParticleSystem::Look(const Particle& p) const {
    float sizeScale = 1.0f;
    const glm::mat4 toWorld = ToWorld(sizeScale);
    return LookWith(p, toWorld, sizeScale);
}

void ParticleSystem::AppendLooks(std::vector<ParticleLook>& out) const {
    float sizeScale = 1.0f;
    // Fetched once for the whole pass, as it is the same for every particle.
    const glm::mat4 toWorld = ToWorld(sizeScale);
    for (const Particle& p : _particles) out.push_back(LookWith(p, toWorld, sizeScale));
}

float ParticleSystem::GetTime() const {
    // With delay 1, duration 5 and 12.5 s played, t is 11.5: a looping system reports 1.5, a
    // single run 5. During the delay it is 0.
    const float t = std::max(0.0f, _playTime - _startDelay);
    if (_duration <= 0.0f) return 0.0f;
    return _looping ? std::fmod(t, _duration) : std::min(t, _duration);
}

void ParticleSystem::FinishStop() {
    // Settled before the event, so handlers see a stopped system.
    _state = State::Stopped;
    _emitting = false;
    _playTime = 0.0f;
    Ref<ParticleSystem> self(this);
    GetRuntime().Guard([&] { stopped.Raise(*this); });
    // A handler may have destroyed this system; then no member may be touched.
    if (!self) return;
    switch (_stopAction) {
        case ParticleSystemStopAction::Disable: GetGameObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Destroy(&GetGameObject()); break;
        case ParticleSystemStopAction::None:
        // Callback needs nothing more, as `stopped` is raised for every action.
        case ParticleSystemStopAction::Callback: break;
    }
}

void ParticleSystem::Update() {
    if (_state != State::Playing) {
        GetRuntime().IdleUpdate(*this);  // until Play
        return;
    }
    Advance(_useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Advance(float deltaTime) {
    if (_state != State::Playing) return;
    // A negative speed gives a zero step; the simulation never runs backwards.
    const float dt = std::max(0.0f, deltaTime * _simulationSpeed);
    // Age first: a particle born this frame lives its whole lifetime from now.
    for (Particle& p : _particles) p.age += dt;
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_particles.empty()) {
        glm::vec3 gravity(0.0f, -kGravity * _gravityModifier, 0.0f);
        if (_simulationSpace == ParticleSystemSimulationSpace::Local && _gravityModifier != 0.0f) {
            const glm::mat3 toWorld(GetTransform().LocalToWorldMatrix());
            const bool flat = std::abs(glm::determinant(toWorld)) <= 1e-30f;  // scaled to nothing: no pull
            // Turns the world pull into the emitter's frame, so that after ToWorld particles fall
            // straight down at the same rate however the emitter is rotated or scaled.
            gravity = flat ? glm::vec3(0.0f) : glm::inverse(toWorld) * gravity;
        }
        // Exact for a constant pull, whatever the frame rate.
        const glm::vec3 fall = 0.5f * gravity * dt * dt, gain = gravity * dt;
        for (Particle& p : _particles) {
            // Position must move before velocity gains, since `fall` already holds this step's
            // share of the pull.
            p.position += p.velocity * dt + fall;
            p.velocity += gain;
        }
    }

    if (_emitting) {
        // With delay 1, 0.9 s played and a step of 0.2, the slice is -0.1 to 0.1, and only 0 to
        // 0.1 emits.
        const float from = _playTime - _startDelay;
        _playTime += dt;
        const float to = _playTime - _startDelay;
        if (to > 0.0f) EmitBetween(std::max(0.0f, from), to);
        // Tested after EmitBetween, so the last slice still emits.
        if (!_looping && to >= _duration) _emitting = false;
    }
    if (!_emitting && _particles.empty()) FinishStop();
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
    // With duration 5, the slice 4.9 to 5.2 becomes 4.9 to 5 in cycle 0 and 0 to 0.2 in cycle 1.
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float base = static_cast<float>(cycle) * _duration;
        const float a = std::max(from, base) - base;
        const float b = std::min(to, base + _duration) - base;
        if (b <= a) continue;
        // At 10 a second, a 0.25 s slice owes 2.5: two are emitted now and the half carries over,
        // so the next gives three.
        _emitCarry += _rateOverTime * (b - a);
        const int whole = static_cast<int>(std::floor(_emitCarry));
        _emitCarry -= static_cast<float>(whole);
        Emit(whole);
        for (const ParticleBurst& burst : _bursts)
            for (int n = 0; n < std::max(1, burst.cycles); ++n) {
                const float at = burst.time + static_cast<float>(n) * burst.interval;
                // Repeats that would run past the cycle's end are dropped, not moved into the
                // next.
                if (at >= _duration) break;
                // Half-open [a, b): a burst at a cycle's start belongs to the frame that starts it.
                if (at >= a && at < b) Emit(burst.count);
            }
    }
}

}  // namespace engine
