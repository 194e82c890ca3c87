#include "engine/ui/UiParticleEmitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

namespace engine {

void UiParticleEmitter::Emit(int count, ArrivalCallback onArrive, std::function<void()> onComplete) {
    if (count <= 0) {
        if (onComplete) onComplete();
        return;
    }
    const glm::vec3 origin = GetTransform().Position();
    auto burst = std::make_shared<Burst>(Burst{count, std::move(onArrive), std::move(onComplete)});
    for (int i = 0; i < count; ++i) {
        UiParticle p;
        const float angle = Random::Range(0.0f, 6.2831853f);
        const float radius = _spread * std::sqrt(Random::Value());
        p.start = origin + glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
        p.position = p.start;
        p.delay = _interval * static_cast<float>(i);
        p.scale = _startScale;
        p.alpha = _color.a;
        p.index = i;
        _particles.push_back(p);
        _flights.push_back({burst});
    }
}

void UiParticleEmitter::Clear() {
    _particles.clear();
    _flights.clear();
    ++_clears;
}

void UiParticleEmitter::Update() {
    if (_particles.empty()) return;
    const float dt = Time::DeltaTime();
    Transform* attractor = _attractor.Get();
    const glm::vec3 target = attractor ? attractor->Position() : GetTransform().Position();

    struct Arrival {
        std::shared_ptr<Burst> burst;
        int index;
    };
    std::vector<Arrival> arrivals;
    for (std::size_t i = 0; i < _particles.size();) {
        UiParticle& p = _particles[i];
        if (p.delay > 0) {
            p.delay -= dt;
            if (p.delay > 0) {
                ++i;
                continue;
            }
            p.age = -p.delay;  // the rest of this frame counts as flight
            p.delay = 0;
        } else {
            p.age += dt;
        }
        p.visible = true;
        const float t = _duration > 0 ? Clamp01(p.age / _duration) : 1.0f;
        const float eased = t * t;
        p.position = p.start + (target - p.start) * eased;
        p.scale = _startScale + (_endScale - _startScale) * t;
        if (t >= 1.0f) {
            arrivals.push_back({_flights[i].burst, p.index});
            _particles.erase(_particles.begin() + static_cast<std::ptrdiff_t>(i));
            _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }

    // Callbacks last: one may emit again, or clear the emitter (which drops the rest).
    const int clears = _clears;
    for (const Arrival& a : arrivals) {
        if (_clears != clears) break;
        Burst& b = *a.burst;
        if (b.onArrive) GetRuntime().Guard([&] { b.onArrive(a.index); });
        if (--b.remaining == 0 && b.onComplete && _clears == clears) GetRuntime().Guard([&] { b.onComplete(); });
    }
}

}  // namespace engine
