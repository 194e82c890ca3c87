/*
 * Derives a world sphere from the local one; the cast and the bounds read only that, so
 * RefreshWorldShape must run first.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::RefreshWorldShape(const glm::mat4& m) const {
    // The columns' lengths are the axis scales: (1, 3, 2) turns radius 0.5 into 1.5.
    const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                                  glm::length(glm::vec3(m[2]))});
    _sphereCentre = glm::vec3(m * glm::vec4(_center, 1.0f));
    _sphereRadius = std::abs(_radius) * scale;
}

std::optional<RayHit> SphereCollider::CastWorldShape(const Ray& ray, float maxDistance) const {
    return RaycastSphere(ray, _sphereCentre, _sphereRadius, maxDistance);
}

// Bounds takes a full size, hence the diameter.
Bounds SphereCollider::WorldBounds() const { return Bounds(_sphereCentre, glm::vec3(_sphereRadius * 2.0f)); }

}  // namespace engine
