// RaycastHit.h — what a physics ray cast reports about one collider it hit.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Transform> transform;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit length, out of the surface
    float distance = 0.0f;
};

// Whether a query sees trigger colliders; UseGlobal follows PhysicsWorld::QueriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
