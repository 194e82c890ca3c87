/*
 * Supplies a box's world bounds, bounding sphere and exact ray test, all based on the matrix that
 * RefreshWorldShape was last given.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::RefreshWorldShape(const glm::mat4& m) const {
    _toWorld = m;
    _worldBounds = Bounds(_center, _size).Transformed(m);
    _sphereCentre = _worldBounds.center;
    _sphereRadius = glm::length(_worldBounds.extents);
}

std::optional<RayHit> BoxCollider::CastWorldShape(const Ray& ray, float maxDistance) const {
    return RaycastBox(ray, _toWorld, _center, _size, maxDistance);
}

}  // namespace engine
