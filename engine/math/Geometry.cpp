#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

namespace {

RayHit InsideHit(const Ray& ray) { return RayHit{0.0f, ray.origin, -ray.direction}; }

// Entry distance into a sphere for an origin known to be outside it; negative when there is none ahead.
float SphereEntry(const Ray& ray, glm::vec3 centre, float radius) {
    const glm::vec3 oc = ray.origin - centre;
    const float b = glm::dot(oc, ray.direction);
    if (b >= 0.0f) return -1.0f;  // heading away (or tangent at the origin)
    // Squared gap between the line and the centre, taken from the closest point rather than
    // |oc|^2 - b^2, which cancels badly for far origins.
    const glm::vec3 closest = oc - b * ray.direction;
    const float disc = radius * radius - glm::dot(closest, closest);
    if (disc < 0.0f) return -1.0f;
    const float c = glm::dot(oc, oc) - radius * radius;
    // Near root as c / far-root-numerator: no cancellation since -b > 0.
    return c / (-b + std::sqrt(disc));
}

}  // namespace

Ray Ray::Towards(glm::vec3 origin, glm::vec3 direction) {
    const float len = glm::length(direction);
    return Ray{origin, len > 0.0f ? direction / len : glm::vec3(0.0f, 0.0f, 1.0f)};
}

std::optional<RayHit> RaycastSphere(const Ray& ray, glm::vec3 centre, float radius, float maxDistance) {
    if (!(radius > 0.0f) || maxDistance < 0.0f) return std::nullopt;
    const glm::vec3 oc = ray.origin - centre;
    if (glm::dot(oc, oc) <= radius * radius) return InsideHit(ray);
    const float t = SphereEntry(ray, centre, radius);
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    const glm::vec3 p = ray.GetPoint(t);
    return RayHit{t, p, glm::normalize(p - centre)};
}

std::optional<RayHit> RaycastBox(const Ray& ray, const glm::mat4& boxToWorld, glm::vec3 localCentre,
                                 glm::vec3 size, float maxDistance) {
    if (maxDistance < 0.0f) return std::nullopt;
    const glm::mat3 linear(boxToWorld);
    if (std::abs(glm::determinant(linear)) < 1e-12f) return std::nullopt;  // flattened box
    const glm::mat4 worldToBox = glm::affineInverse(boxToWorld);
    // The map is affine, so the ray parameter is the same on both sides: local t is world distance.
    const glm::vec3 o = glm::vec3(worldToBox * glm::vec4(ray.origin, 1.0f)) - localCentre;
    const glm::vec3 d = glm::vec3(worldToBox * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = glm::abs(size) * 0.5f;

    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            // Parallel to this slab: inside it for the whole line, or never.
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t0 = (-half[i] - o[i]) * inv;
        float t1 = (half[i] - o[i]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return std::nullopt;
    }
    if (tExit < 0.0f) return std::nullopt;
    if (tEnter <= 0.0f) return InsideHit(ray);
    if (tEnter > maxDistance) return std::nullopt;

    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    // Normals follow the inverse transpose so they stay perpendicular to faces under non-uniform scale.
    const glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(worldToBox)) * localNormal);
    return RayHit{tEnter, ray.GetPoint(tEnter), normal};
}

std::optional<RayHit> RaycastCapsule(const Ray& ray, glm::vec3 a, glm::vec3 b, float radius, float maxDistance) {
    if (!(radius > 0.0f) || maxDistance < 0.0f) return std::nullopt;
    const glm::vec3 ba = b - a;
    const float baba = glm::dot(ba, ba);
    if (baba < 1e-12f) return RaycastSphere(ray, a, radius, maxDistance);

    const glm::vec3 oa = ray.origin - a;
    const float baoa = glm::dot(ba, oa);
    const float r2 = radius * radius;
    {
        const glm::vec3 toAxis = oa - ba * std::clamp(baoa / baba, 0.0f, 1.0f);
        if (glm::dot(toAxis, toAxis) <= r2) return InsideHit(ray);
    }

    // Work across the axis: the infinite cylinder is |op + t*dp|^2 = r^2.
    const float bard = glm::dot(ba, ray.direction);
    const glm::vec3 op = oa - ba * (baoa / baba);
    const glm::vec3 dp = ray.direction - ba * (bard / baba);
    const float A = glm::dot(dp, dp);
    const float B = glm::dot(op, dp);
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 bestNormal(0.0f);
    bool sidesPossible = true;
    if (A > 1e-10f) {
        // B^2 - A*C written through |op x dp|^2 to avoid cancellation far from the axis.
        const glm::vec3 cr = glm::cross(op, dp);
        const float h = A * r2 - glm::dot(cr, cr);
        // The capsule lies inside the infinite cylinder: missing that misses everything.
        if (h < 0.0f) return std::nullopt;
        const float C = glm::dot(op, op) - r2;
        if (C > 0.0f && B >= 0.0f) return std::nullopt;  // outside the cylinder and not closing in
        if (C > 0.0f) {
            const float t = C / (-B + std::sqrt(h));
            const float y = baoa + t * bard;  // position along the axis, scaled by |ba|
            if (y > 0.0f && y < baba) {
                best = t;
                bestNormal = (op + t * dp) / radius;
            }
        }
        // Entering through the side rules out the caps: the ray is already inside.
        sidesPossible = best == std::numeric_limits<float>::infinity();
    }
    if (sidesPossible) {
        // The flat ends of the cylinder lie inside the end spheres, so the end spheres cover the rest.
        for (const glm::vec3 c : {a, b}) {
            const float t = SphereEntry(ray, c, radius);
            if (t >= 0.0f && t < best) {
                best = t;
                bestNormal = (ray.GetPoint(t) - c) / radius;
            }
        }
    }
    if (best == std::numeric_limits<float>::infinity() || best > maxDistance) return std::nullopt;
    return RayHit{best, ray.GetPoint(best), glm::normalize(bestNormal)};
}

CapsuleSegment CapsuleEndpoints(glm::vec3 centre, float radius, float height, int axis,
                                const glm::mat4& localToWorld) {
    axis = std::clamp(axis, 0, 2);
    const glm::vec3 scale(glm::length(glm::vec3(localToWorld[0])), glm::length(glm::vec3(localToWorld[1])),
                          glm::length(glm::vec3(localToWorld[2])));
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    CapsuleSegment out;
    out.radius = std::abs(radius) * across;
    const float halfSegment = std::max(0.0f, std::abs(height) * scale[axis] * 0.5f - out.radius);
    const glm::vec3 worldCentre = glm::vec3(localToWorld * glm::vec4(centre, 1.0f));
    const glm::vec3 axisDir = scale[axis] > 0.0f ? glm::vec3(localToWorld[axis]) / scale[axis] : glm::vec3(0.0f);
    out.a = worldCentre - axisDir * halfSegment;
    out.b = worldCentre + axisDir * halfSegment;
    return out;
}

}  // namespace engine
