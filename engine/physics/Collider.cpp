/*
 * Answers ray casts against a collider while keeping its world registration, cached shape and
 * parts in step. A move or edit only sets the dirty flag, and the next query rebuilds the shape
 * through EnsureWorldShape. CastRay rejects on the bounding sphere, then tests the collider's own
 * shape or, for a compound, its parts.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (_world) _world->Remove(*this);
    // Another compound may have adopted the part since, so the link is cleared only if it still
    // points here.
    for (const auto& p : _parts)
        if (p && p->_compound == this) p->_compound = nullptr;
}

void Collider::OnEnable() {
    // Works in either enabling order: parts that registered earlier are taken out of the world
    // here, and parts enabled later find _compound set and stop.
    AdoptParts();
    if (_compound) return;  // a part is cast through its compound
    ListenForWorldPose(true);
    GetRuntime().GetModule<PhysicsWorld>().Add(*this);
}

void Collider::SetParts(std::vector<Ref<Collider>> parts) {
    for (const auto& p : _parts)
        if (p && p->_compound == this) p->_compound = nullptr;
    _parts = std::move(parts);
    AdoptParts();
}

void Collider::AdoptParts() {
    for (const auto& ref : _parts) {
        Collider* part = ref.Get();
        // A collider listed among its own parts would become its own compound, and OnEnable would
        // then never register it.
        if (!part || part == this) continue;
        part->_compound = this;
        if (part->_world) part->_world->Remove(*part);
    }
}

std::optional<RayHit> Collider::CastParts(const Ray& ray, float maxDistance) const {
    std::optional<RayHit> best;
    for (const auto& ref : _parts) {
        const Collider* part = ref.Get();
        if (!part || part == this || !part->GetGameObject().ActiveInHierarchy()) continue;
        part->EnsureWorldShape();
        // The best distance so far becomes the next part's limit, so the search range shrinks with
        // each closer hit.
        auto h = part->CastWorldShape(ray, best ? best->distance : maxDistance);
        if (h && h->distance > 0.0f && (!best || h->distance < best->distance)) best = h;
    }
    return best;
}

void Collider::OnDisable() {
    ListenForWorldPose(false);
    if (_world) _world->Remove(*this);
}

void Collider::OnWorldPoseChanged() { MarkShapeDirty(); }

void Collider::MarkShapeDirty() {
    _shapeDirty = true;
    if (_world) _world->NoteMoved(*this);
}

void Collider::EnsureWorldShape() const {
    // Registered, the collider hears of every move after it last read the matrix; unregistered, it looks.
    if (!_shapeDirty && _world) return;
    const glm::mat4& m = GetTransform().LocalToWorldMatrix();
    if (!_shapeDirty && m == _cachedMatrix) return;
    _cachedMatrix = m;
    _shapeDirty = false;
    RefreshWorldShape(m);
}

Bounds Collider::bounds() const {
    EnsureWorldShape();
    return WorldBounds();
}

std::optional<RayHit> Collider::CastRay(const Ray& ray, float maxDistance) const {
    EnsureWorldShape();
    // Bounding sphere first: most colliders are nowhere near the ray. The margin absorbs rounding in the
    // closest-approach distance, so the exact test below decides every near case.
    const glm::vec3 oc = _sphereCentre - ray.origin;
    const float r = _sphereRadius * 1.001f + 1e-4f;
    const float d2 = glm::dot(oc, oc);
    if (d2 > r * r) {
        const float t = glm::dot(oc, ray.direction);
        // Needs a unit direction, which Raycast ensures, so that t is a distance. With t = 20, r =
        // 2 and maxDistance = 15, the sphere starts no nearer than 18 and the ray is rejected.
        if (t < 0.0f || t - r > maxDistance) return std::nullopt;
        const glm::vec3 across = oc - t * ray.direction;
        if (glm::dot(across, across) > r * r) return std::nullopt;
    }
    return _parts.empty() ? CastWorldShape(ray, maxDistance) : CastParts(ray, maxDistance);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (!IsActiveAndEnabled() || _compound) return false;
    Ray unit = ray;
    if (!NormaliseRay(unit)) return false;
    auto h = CastRay(unit, maxDistance);
    // A hit at distance zero counts as a miss, the same rule CastParts applies to parts.
    if (!h || h->distance <= 0.0f) return false;
    hit.collider = Ref<Collider>(this);
    hit.gameObject = Ref<GameObject>(&GetGameObject());
    hit.transform = Ref<Transform>(&GetTransform());
    hit.point = h->point;
    hit.normal = h->normal;
    hit.distance = h->distance;
    return true;
}

}  // namespace engine
