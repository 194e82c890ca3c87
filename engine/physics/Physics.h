// Physics.h — ray casts against the colliders of the current runtime.
#pragma once

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Static front to PhysicsWorld that keeps no state of its own; the trigger setting below lives in
// the world, so it belongs to one runtime.
struct Physics {
    // Every layer but "Ignore Raycast" (2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = PhysicsWorld::Infinity;

    // The mask has no default here and comes before the hit, unlike in the next overload.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Leaving out the mask skips layer 2, whereas PhysicsWorld::Raycast called without one tests
    // every layer.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Read by queries passed UseGlobal; Ignore and Collide override it for their own call.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
