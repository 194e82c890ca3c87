/*
 * Emit queues a burst of delayed particles, and Update launches, moves and retires them, then runs
 * the burst's callbacks. _particles and _flights are parallel vectors: entry i of one belongs to
 * entry i of the other, so both must be added to, erased from and cleared together. Particle
 * positions are held in the current simulation space, local to the emitter or world. Points from a
 * 3D object or another canvas are carried over by way of the screen.
 */
#include "engine/ui/UiParticleEmitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
const Canvas* RootCanvasOf(const Transform& transform) {
    const Canvas* canvas = transform.GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? &canvas->RootCanvas() : nullptr;
}
}  // namespace

// Time until the last particle of a default burst lands: 5 particles 0.1 apart with a flight of 1
// take 0.4 + 1 = 1.4.
float UiParticleEmitter::TotalDuration() const {
    if (_burstCount <= 0) return 0.0f;
    return _interval * static_cast<float>(_burstCount - 1) + _duration;
}

void UiParticleEmitter::OnEnable() {
    if (_playMode == UiParticlePlayMode::PlayOnAwake) Play();
}

void UiParticleEmitter::Play() { Emit(_burstCount); }

void UiParticleEmitter::SetSimulationSpace(UiParticleSpace space) {
    if (space == _simulationSpace) return;
    const Transform& t = GetTransform();
    // Converts particles already in flight so that they keep their place on screen when the space
    // changes.
    for (UiParticle& p : _particles) {
        if (space == UiParticleSpace::Local) {
            p.position = t.InverseTransformPoint(p.position);
            p.start = t.InverseTransformPoint(p.start);
        } else {
            p.position = t.TransformPoint(p.position);
            p.start = t.TransformPoint(p.start);
        }
    }
    _simulationSpace = space;
}

// A UI transform is projected with its own root canvas's event camera, anything else with the main
// camera. With no main camera, world x and y are taken as the screen point.
glm::vec2 UiParticleEmitter::ScreenPointOf(const Transform& transform) {
    const glm::vec3 world = transform.Position();
    if (dynamic_cast<const RectTransform*>(&transform)) {
        const Canvas* canvas = RootCanvasOf(transform);
        return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, world);
    }
    const Camera* camera = Camera::Main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

void UiParticleEmitter::PlaceAtScreenPoint(glm::vec2 screenPoint) {
    Transform& t = GetTransform();
    const Canvas* canvas = RootCanvasOf(t);
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera) {  // an overlay: world units are screen pixels
        t.SetPosition({screenPoint.x, screenPoint.y, t.Position().z});
        return;
    }
    // A camera was found, so canvas cannot be null here.
    const RectTransform* plane = _canvasRect ? _canvasRect.Get() : &canvas->GetRectTransform();
    glm::vec3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, screenPoint, camera, world))
        t.SetPosition(world);
}

glm::vec3 UiParticleEmitter::PointInSpace(const Transform& transform) const {
    const Transform& self = GetTransform();
    glm::vec3 world = transform.Position();
    const Canvas* own = RootCanvasOf(self);
    // On the same canvas the position needs no conversion.
    if (!dynamic_cast<const RectTransform*>(&transform) || RootCanvasOf(transform) != own) {
        const glm::vec2 screen = ScreenPointOf(transform);
        const Camera* camera = own ? own->EventCamera() : nullptr;
        if (!camera) {
            world = {screen.x, screen.y, self.Position().z};
        } else {
            const RectTransform* plane = _canvasRect ? _canvasRect.Get() : &own->GetRectTransform();
            // If the screen point misses the plane, the emitter's own position stands in as the
            // target.
            if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, screen, camera, world))
                world = self.Position();
        }
    }
    return _simulationSpace == UiParticleSpace::Local ? self.InverseTransformPoint(world) : world;
}

glm::vec3 UiParticleEmitter::Origin() const {
    // In local space the emitter is the origin, so launched particles move along with it; in world
    // space they keep the start they were given.
    return _simulationSpace == UiParticleSpace::Local ? glm::vec3(0.0f) : GetTransform().Position();
}

void UiParticleEmitter::FollowConstraint() {
    if (!_useEmitterConstraint) return;
    const Transform* constraint = _emitterConstraint.Get();
    // Following itself would be pointless, so a constraint on the emitter's own transform is
    // ignored.
    if (!constraint || constraint == &GetTransform()) return;
    if (dynamic_cast<const RectTransform*>(constraint) && RootCanvasOf(*constraint) == RootCanvasOf(GetTransform()))
        GetTransform().SetPosition(constraint->Position());
    else
        PlaceAtScreenPoint(ScreenPointOf(*constraint));
}

void UiParticleEmitter::Emit(int count, ArrivalCallback onArrive, std::function<void()> onComplete) {
    // An empty burst completes at once, so a caller waiting on onComplete is not left hanging.
    if (count <= 0) {
        if (onComplete) onComplete();
        return;
    }
    FollowConstraint();
    const glm::vec3 origin = Origin();
    // Shared by all particles of the burst; its count falls with each arrival.
    auto burst = std::make_shared<Burst>(Burst{count, std::move(onArrive), std::move(onComplete)});
    for (int i = 0; i < count; ++i) {
        UiParticle p;
        const float angle = Random::Range(0.0f, 6.2831853f);
        // The square root spreads points evenly over the disc: a random 0.25 gives half the
        // radius, and the inner half of the radius holds a quarter of the area.
        const float radius = _spread * std::sqrt(Random::Value());
        p.offset = glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
        p.start = origin + p.offset;
        p.position = p.start;
        p.delay = _interval * static_cast<float>(i);
        p.scale = _startScale;
        p.alpha = _color.a;
        p.index = i;
        _particles.push_back(p);
        _flights.push_back({burst});
    }
}

// Dropped particles run neither callback, so a burst cleared midway does not complete. The counter
// tells a running Update that a callback cleared the emitter.
void UiParticleEmitter::Clear() {
    _particles.clear();
    _flights.clear();
    ++_clears;
}

void UiParticleEmitter::Update() {
    FollowConstraint();
    if (_particles.empty()) return;
    const float dt = Time::DeltaTime();
    Transform* attractor = _useAttractor ? _attractor.Get() : nullptr;
    // Worked out after FollowConstraint, since a local target depends on where the emitter now
    // stands.
    const glm::vec3 target = attractor ? PointInSpace(*attractor) : glm::vec3(0.0f);
    const glm::vec3 origin = Origin();

    struct Arrival {
        std::shared_ptr<Burst> burst;
        int index;
    };
    std::vector<Arrival> arrivals;
    for (std::size_t i = 0; i < _particles.size();) {
        UiParticle& p = _particles[i];
        if (!p.visible) {
            // With 0.03 of delay left in a frame of 0.05, the particle launches with an age of
            // 0.02, which keeps the spacing independent of frame rate.
            if (p.delay > dt) {
                p.delay -= dt;
                ++i;
                continue;
            }
            // It launches from where the emitter is now; the rest of this frame counts as flight.
            p.age = dt - p.delay;
            p.delay = 0;
            p.start = origin + p.offset;
            p.visible = true;
        } else {
            p.age += dt;
        }
        const float t = _duration > 0 ? Clamp01(p.age / _duration) : 1.0f;
        if (attractor) {
            // Squaring t makes the particle speed up: halfway through its time it has covered a
            // quarter of the way. The target is fresh each frame, so a moving attractor is still
            // met at t = 1.
            p.position = p.start + (target - p.start) * (t * t);
        } else {
            // Without an attractor it drifts outward by its own offset again while fading out;
            // with no spread it stays in place.
            p.position = p.start + p.offset * t;
            p.alpha = _color.a * (1.0f - t);
        }
        p.scale = _startScale + (_endScale - _startScale) * t;
        if (t >= 1.0f) {
            // Recorded before the erase, which invalidates p. The index then stays put, because
            // the next particle has moved into this slot.
            arrivals.push_back({_flights[i].burst, p.index});
            _particles.erase(_particles.begin() + static_cast<std::ptrdiff_t>(i));
            _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }

    // Callbacks last: one may emit again, or clear the emitter (which drops the rest).
    const int clears = _clears;
    // Works on the local list, so a callback that emits may reallocate _particles freely; the
    // shared pointers keep each burst alive after its flights are gone.
    for (const Arrival& a : arrivals) {
        if (_clears != clears) break;
        Burst& b = *a.burst;
        if (b.onArrive) GetRuntime().Guard([&] { b.onArrive(a.index); });
        // The counter is checked again because onArrive may just have cleared the emitter. A burst
        // of 3 with two arrivals this frame drops to 1 and completes in a later one.
        if (--b.remaining == 0 && b.onComplete && _clears == clears) GetRuntime().Guard([&] { b.onComplete(); });
    }
}

}  // namespace engine
