// Geometry.h — rays and exact ray casts against the primitive collider shapes.
//
// All shapes are closed solids. A ray whose origin is inside a shape (or on its surface) hits it at
// distance 0, with point = origin and normal = -direction, for every shape alike. Hits further than
// maxDistance are dropped; a hit exactly at maxDistance counts.
#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length; the casts rely on it

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    // Builds a ray with its direction normalised; a zero direction falls back to +z.
    static Ray Towards(glm::vec3 origin, glm::vec3 direction);
};

struct RayHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit length, pointing out of the shape
};

std::optional<RayHit> RaycastSphere(const Ray& ray, glm::vec3 centre, float radius, float maxDistance);

// Oriented box given in its own space (centre and full size), placed by boxToWorld, which may rotate,
// translate and scale (also non-uniformly) but must be affine. Distances are world distances.
std::optional<RayHit> RaycastBox(const Ray& ray, const glm::mat4& boxToWorld, glm::vec3 localCentre,
                                 glm::vec3 size, float maxDistance);

// Capsule around the world segment a-b.
std::optional<RayHit> RaycastCapsule(const Ray& ray, glm::vec3 a, glm::vec3 b, float radius, float maxDistance);

struct CapsuleSegment {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
};

// World segment and radius of a capsule collider described in local space: the radius scales by the
// larger of the two scales across the axis, the height by the scale along it. A height below twice the
// radius leaves a sphere (a == b).
CapsuleSegment CapsuleEndpoints(glm::vec3 centre, float radius, float height, int axis,
                                const glm::mat4& localToWorld);

}  // namespace engine
