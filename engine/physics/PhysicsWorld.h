// PhysicsWorld.h — the colliders of one runtime and the ray casts over them.
//
// Exact casts against every enabled collider on an active object whose layer is in the mask. Like the usual
// engine, a collider that contains the ray's origin is not hit (a camera inside a trigger volume still
// sees past it).
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Geometry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Makes the direction unit length; false for a zero or non-finite direction.
bool NormaliseRay(Ray& ray);

class PhysicsWorld final : public RuntimeModule {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = ~0,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Every hit within maxDistance, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = ~0,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // Whether queries with UseGlobal see triggers; true by default.
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    const std::vector<Collider*>& Colliders() const { return _colliders; }

private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    bool Accepts(const Collider& c, int layerMask, bool hitTriggers) const;
    bool HitsTriggers(QueryTriggerInteraction triggers) const {
        return triggers == QueryTriggerInteraction::UseGlobal ? _queriesHitTriggers
                                                              : triggers == QueryTriggerInteraction::Collide;
    }

    std::vector<Collider*> _colliders;  // registered from OnEnable, removed in OnDisable
    bool _queriesHitTriggers = true;
};

}  // namespace engine
