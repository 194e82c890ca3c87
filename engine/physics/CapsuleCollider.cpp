/*
 * Turns the capsule's local settings into a world segment and radius, from which the bounding
 * sphere, ray test and box follow.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::RefreshWorldShape(const glm::mat4& m) const {
    _segment = CapsuleEndpoints(_center, _radius, _height, _direction, m);
    _sphereCentre = (_segment.a + _segment.b) * 0.5f;
    // Half the segment plus one cap: endpoints 2 apart with radius 0.5 give 1.5.
    _sphereRadius = glm::length(_segment.b - _segment.a) * 0.5f + _segment.radius;
}

std::optional<RayHit> CapsuleCollider::CastWorldShape(const Ray& ray, float maxDistance) const {
    return RaycastCapsule(ray, _segment.a, _segment.b, _segment.radius, maxDistance);
}

Bounds CapsuleCollider::WorldBounds() const {
    const glm::vec3 r(_segment.radius);
    return Bounds::FromMinMax(glm::min(_segment.a, _segment.b) - r, glm::max(_segment.a, _segment.b) + r);
}

}  // namespace engine
