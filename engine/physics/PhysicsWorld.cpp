#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

bool NormaliseRay(Ray& ray) {
    const float len2 = glm::dot(ray.direction, ray.direction);
    if (!(len2 > 0.0f) || !std::isfinite(len2)) return false;
    if (std::abs(len2 - 1.0f) > 1e-6f) ray.direction /= std::sqrt(len2);
    return true;
}

PhysicsWorld::PhysicsWorld(Runtime&) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders outliving the world (never the case in a runtime's shutdown order) must not point back.
    for (Collider* c : _colliders) c->_world = nullptr;
}

void PhysicsWorld::Add(Collider& c) {
    if (c._world == this) return;
    if (c._world) c._world->Remove(c);
    c._world = this;
    c._worldIndex = _colliders.size();
    _colliders.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    if (c._world != this) return;
    const std::size_t i = c._worldIndex;
    if (i < _colliders.size() && _colliders[i] == &c) {
        // Order does not matter to queries (they sort by distance), so remove by swapping with the last.
        _colliders[i] = _colliders.back();
        _colliders[i]->_worldIndex = i;
        _colliders.pop_back();
    }
    c._world = nullptr;
}

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, bool hitTriggers) const {
    if (c._isTrigger && !hitTriggers) return false;
    const int layer = c.GetGameObject().Layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

bool PhysicsWorld::Raycast(const Ray& rayIn, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) const {
    Ray ray = rayIn;
    if (!NormaliseRay(ray) || maxDistance < 0.0f) return false;
    const bool hitTriggers = HitsTriggers(triggers);
    Collider* best = nullptr;
    RayHit bestHit;
    float limit = maxDistance;
    for (Collider* c : _colliders) {
        if (!Accepts(*c, layerMask, hitTriggers)) continue;
        auto h = c->CastRay(ray, limit);
        if (!h || h->distance <= 0.0f) continue;  // origin inside: not a hit
        if (!best || h->distance < bestHit.distance) {
            best = c;
            bestHit = *h;
            limit = h->distance;
        }
    }
    if (!best) return false;
    hit.collider = Ref<Collider>(best);
    hit.gameObject = Ref<GameObject>(&best->GetGameObject());
    hit.transform = Ref<Transform>(&best->GetTransform());
    hit.point = bestHit.point;
    hit.normal = bestHit.normal;
    hit.distance = bestHit.distance;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& rayIn, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> out;
    Ray ray = rayIn;
    if (!NormaliseRay(ray) || maxDistance < 0.0f) return out;
    const bool hitTriggers = HitsTriggers(triggers);
    for (Collider* c : _colliders) {
        if (!Accepts(*c, layerMask, hitTriggers)) continue;
        auto h = c->CastRay(ray, maxDistance);
        if (!h || h->distance <= 0.0f) continue;
        RaycastHit r;
        r.collider = Ref<Collider>(c);
        r.gameObject = Ref<GameObject>(&c->GetGameObject());
        r.transform = Ref<Transform>(&c->GetTransform());
        r.point = h->point;
        r.normal = h->normal;
        r.distance = h->distance;
        out.push_back(std::move(r));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

}  // namespace engine
