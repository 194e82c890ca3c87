/*
 * Checks ray casts against spheres, boxes and capsules, and the Euler, angle and interpolation
 * helpers, with expected values worked out by hand. The table tests hand rows of rays to one
 * shared checker, with a lambda that fixes the shape. The randomised tests build an independent
 * answer by brute force, either by sampling points along the ray or by stepping through a distance
 * function, and compare the cast with it. Their generators have fixed seeds, and a minimum hit
 * count keeps them from passing on misses alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Geometry.h"
#include "engine/math/MathUtil.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The tolerance applies to each component and not to the length of the difference. A tolerance of
// 0 demands exact equality. The checks are non-fatal, so one call can report all three components.
void ExpectVecNear(glm::vec3 expected, glm::vec3 actual, float tol, const std::string& what = "") {
    EXPECT_NEAR(expected.x, actual.x, tol) << what;
    EXPECT_NEAR(expected.y, actual.y, tol) << what;
    EXPECT_NEAR(expected.z, actual.z, tol) << what;
}

// One row of a cast table. A row with hits false is compared on that flag alone, so its distance
// and normal are filled with 0 and {}.
struct RayCase {
    const char* name;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance;  // when hits
    glm::vec3 normal;
};

// The ASSERT returns from this helper only: a wrong hit flag skips the remaining rows of the
// table, while the calling test goes on.
void CheckCases(const std::vector<RayCase>& cases, auto cast) {
    for (const RayCase& c : cases) {
        const std::optional<RayHit> hit = cast(c.ray, c.maxDistance);
        ASSERT_EQ(c.hits, hit.has_value()) << c.name;
        if (!hit) continue;
        EXPECT_NEAR(c.distance, hit->distance, 1e-4f) << c.name;
        // The expected point is derived from the ray and the expected distance, so the table needs
        // no column for it. For a ray that starts inside, the distance is 0 and the point must be
        // the origin itself.
        ExpectVecNear(c.ray.GetPoint(c.distance), hit->point, 1e-4f, c.name);
        ExpectVecNear(c.normal, hit->normal, 1e-4f, c.name);
    }
}

// Signed distance to a capsule: p is projected onto the segment, h is clamped to its ends, and the
// radius is taken off. It is negative inside. With a = (0,0,0), b = (0,4,0), r = 1 and p =
// (3,8,0), h = 32/16 is clamped to 1, the remainder (3,4,0) has length 5, and the result is 4. The
// ends must differ, as equal ends divide by zero.
float CapsuleSdf(glm::vec3 p, glm::vec3 a, glm::vec3 b, float r) {
    const glm::vec3 ba = b - a, pa = p - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

// Reference distance by sphere tracing: slow but needs nothing beyond the distance function.
std::optional<float> TraceCapsule(const Ray& ray, glm::vec3 a, glm::vec3 b, float r, float maxDistance) {
    float t = 0.0f;
    // The step limit ends rays that skim the surface, where each step shrinks towards nothing.
    // Reaching it counts as a miss, which is why the caller has to look closer when the two
    // results disagree.
    for (int i = 0; i < 10000 && t <= maxDistance; ++i) {
        const float d = CapsuleSdf(ray.GetPoint(t), a, b, r);
        // An origin inside gives a negative distance and so returns 0 at once, matching the
        // convention of the casts.
        if (d < 1e-5f) return t;
        // The surface is at least d away in every direction and the ray direction has unit length,
        // so a step of d cannot jump over the surface.
        t += d;
    }
    return std::nullopt;
}

// Three independent normal samples have no preferred direction, so the normalised vector is spread
// evenly over the sphere. Normalising a point from a cube would crowd the corners. The order in
// which the three arguments are drawn is up to the compiler, so the same seed may give other
// vectors elsewhere.
glm::vec3 RandomUnit(std::mt19937& rng) {
    std::normal_distribution<float> n;
    return glm::normalize(glm::vec3(n(rng), n(rng), n(rng)));
}

}  // namespace

TEST(GeometryRay, GetPointWalksAlongTheDirection) {
    const Ray ray = Ray::Towards({1, 2, 3}, {0, 0, 10});
    // The direction is passed with length 10 and must come back with length exactly 1. Otherwise
    // the argument of GetPoint would not be a distance: here z = 3 + 2.5 = 5.5.
    ExpectVecNear({0, 0, 1}, ray.direction, 0.0f);
    ExpectVecNear({1, 2, 5.5f}, ray.GetPoint(2.5f), 1e-6f);
}

// The off-centre row enters where the half chord is sqrt(1 - 0.36) = 0.8, so at z = 5 - 0.8 = 4.2.
// Touching counts as a hit, both for the tangent ray and for a hit exactly at the maximum
// distance. A ray that starts inside reports distance 0 and its own direction reversed as the
// normal, even with a maximum of 0.
TEST(GeometrySphere, CasesAroundAUnitSphere) {
    const glm::vec3 c{0, 0, 5};
    CheckCases(
        {
            {"front", {{0, 0, 0}, {0, 0, 1}}, kInf, true, 4.0f, {0, 0, -1}},
            {"off-centre", {{0.6f, 0, 0}, {0, 0, 1}}, kInf, true, 4.2f, {0.6f, 0, -0.8f}},
            {"miss", {{0, 1.5f, 0}, {0, 0, 1}}, kInf, false, 0, {}},
            {"behind origin", {{0, 0, 10}, {0, 0, 1}}, kInf, false, 0, {}},
            {"beyond max", {{0, 0, 0}, {0, 0, 1}}, 3.99f, false, 0, {}},
            {"exactly at max", {{0, 0, 0}, {0, 0, 1}}, 4.0f, true, 4.0f, {0, 0, -1}},
            {"grazing", {{-5, 1, 5}, {1, 0, 0}}, kInf, true, 5.0f, {0, 1, 0}},
            {"just past the edge", {{-5, 1.0001f, 5}, {1, 0, 0}}, kInf, false, 0, {}},
            {"inside", {{0, 0.5f, 5}, {1, 0, 0}}, kInf, true, 0.0f, {-1, 0, 0}},
            {"inside, zero max", {{0, 0, 5}, {0, 1, 0}}, 0.0f, true, 0.0f, {0, -1, 0}},
        },
        [&](const Ray& r, float maxDistance) { return RaycastSphere(r, c, 1.0f, maxDistance); });
}

TEST(GeometrySphere, StaysAccurateFromFarAway) {
    // |oc|^2 - b^2 would lose the whole radius to rounding at this range.
    const auto hit = RaycastSphere({{0, 0, -20000}, {0, 0, 1}}, {0.5f, 0, 0}, 1.0f, kInf);
    ASSERT_TRUE(hit);
    // The ray passes 0.5 off the centre, so the half chord is sqrt(1 - 0.25). The square of 20000
    // is 4e8, where neighbouring floats are 32 apart and a squared radius of 1 vanishes. The
    // tolerance is about one float step at 20000.
    EXPECT_NEAR(20000.0f - std::sqrt(0.75f), hit->distance, 2e-3f);
}

TEST(GeometryBox, CasesAroundAnAxisAlignedBox) {
    // Box centred at (0,0,5) in its own space, 2 x 4 x 2.
    const glm::mat4 m(1.0f);
    // The size holds full extents, so the box spans x -1..1, y -2..2 and z 4..6.
    const glm::vec3 centre{0, 0, 5}, size{2, 4, 2};
    // The oblique ray must cover 2 units in x to reach the face at x = -1, and as it gains z at
    // the same rate its path is 2 * sqrt(2) long. The edge row runs exactly in the planes x = 1
    // and y = 2, so the bounds have to be inclusive even for axes along which the ray doesn't
    // move.
    CheckCases(
        {
            {"front face", {{0, 0, 0}, {0, 0, 1}}, kInf, true, 4.0f, {0, 0, -1}},
            {"top face", {{0, 10, 5}, {0, -1, 0}}, kInf, true, 8.0f, {0, 1, 0}},
            {"side face, oblique", {{-3, 0, 3}, glm::normalize(glm::vec3(1, 0, 1))}, kInf, true,
             2.0f * std::sqrt(2.0f), {-1, 0, 0}},
            {"miss", {{1.5f, 0, 0}, {0, 0, 1}}, kInf, false, 0, {}},
            {"parallel outside slab", {{0, 2.5f, 0}, {0, 0, 1}}, kInf, false, 0, {}},
            {"behind origin", {{0, 0, 7}, {0, 0, 1}}, kInf, false, 0, {}},
            {"beyond max", {{0, 0, 0}, {0, 0, 1}}, 3.5f, false, 0, {}},
            {"grazing an edge", {{1, 2, 0}, {0, 0, 1}}, kInf, true, 4.0f, {0, 0, -1}},
            {"inside", {{0.5f, 1, 5}, {0, 1, 0}}, kInf, true, 0.0f, {0, -1, 0}},
        },
        [&](const Ray& r, float maxDistance) { return RaycastBox(r, m, centre, size, maxDistance); });
}

TEST(GeometryBox, RotatedAndScaledBoxUsesWorldDistances) {
    // Unit cube stretched to 2 x 6 x 1, turned 90 degrees about y, placed at (10, 0, 0).
    // After the turn its world extents are 1 along x, 6 along y, 2 along z.
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), {10, 0, 0}) *
                        glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))) *
                        glm::scale(glm::mat4(1.0f), {2, 6, 1});
    const glm::vec3 size{1, 1, 1};
    // These rows fail if the turn or the scale is left out. The near face along x is at 10 - 0.5 =
    // 9.5, and x = 10.6 misses a half width of 0.5 although it would lie within the unturned half
    // width of 1. The inside row needs y = 2.9 below 3 and z = 0.9 below 1.
    CheckCases(
        {
            {"along x", {{0, 0, 0}, {1, 0, 0}}, kInf, true, 9.5f, {-1, 0, 0}},
            {"down onto the top", {{10, 10, 0}, {0, -1, 0}}, kInf, true, 7.0f, {0, 1, 0}},
            {"side that was local x", {{10, 0, -5}, {0, 0, 1}}, kInf, true, 4.0f, {0, 0, -1}},
            {"just outside the turned width", {{10.6f, 0, -5}, {0, 0, 1}}, kInf, false, 0, {}},
            {"inside", {{10, 2.9f, 0.9f}, {1, 0, 0}}, kInf, true, 0.0f, {-1, 0, 0}},
        },
        [&](const Ray& r, float maxDistance) { return RaycastBox(r, m, glm::vec3(0), size, maxDistance); });
}

TEST(GeometryBox, NormalsStayPerpendicularToFacesOfASkewedBox) {
    // A non-uniform scale between two rotations skews the box (a scaled child of a rotated child):
    // face normals are then not the transformed local normals.
    const glm::mat4 m = glm::mat4_cast(EulerToQuat({20, 35, 10})) * glm::scale(glm::mat4(1.0f), {4, 1, 0.5f}) *
                        glm::mat4_cast(EulerToQuat({40, 25, 0}));
    // Aimed from the outside at the centre of the box, so a hit is certain whatever the skew.
    const Ray ray = Ray::Towards({-10, 3, -7}, glm::vec3(0) - glm::vec3(-10, 3, -7));
    const auto hit = RaycastBox(ray, m, glm::vec3(0), glm::vec3(1), kInf);
    ASSERT_TRUE(hit);
    // The point lies on a face, and the normal is perpendicular to the face's two edges.
    const glm::vec3 local = glm::vec3(glm::inverse(m) * glm::vec4(hit->point, 1.0f));
    const glm::vec3 mag = glm::abs(local);
    // In local space the box is the unit cube around zero, so the axis with the largest coordinate
    // tells which pair of faces the point lies on. That coordinate must be 0.5.
    const int face = mag.x > mag.y ? (mag.x > mag.z ? 0 : 2) : (mag.y > mag.z ? 1 : 2);
    EXPECT_NEAR(0.5f, mag[face], 1e-4f);
    for (int i = 0; i < 3; ++i) {
        if (i == face) continue;
        // Column i of the matrix is the world direction of local edge i. The two columns other
        // than the face's own axis span the face, so a correct normal is perpendicular to both.
        EXPECT_NEAR(0.0f, glm::dot(hit->normal, glm::vec3(m[i])), 1e-4f) << "edge " << i;
    }
    // Being perpendicular leaves two opposite directions. The sign is settled here: the normal
    // must face the incoming ray.
    EXPECT_LT(glm::dot(hit->normal, ray.direction), 0.0f);
}

TEST(GeometryBox, RandomRaysAgreeWithPointSampling) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), {1, -2, 3}) * glm::mat4_cast(EulerToQuat({30, 60, 15})) *
                        glm::scale(glm::mat4(1.0f), {3, 1, 2});
    const glm::vec3 centre{0.2f, 0, -0.1f}, size{1, 2, 1};
    const glm::mat4 inv = glm::inverse(m);
    // Tests the point in the box's own space. A positive margin shrinks the box and a negative one
    // enlarges it, both in local units.
    auto inside = [&](glm::vec3 p, float margin) {
        const glm::vec3 l = glm::abs(glm::vec3(inv * glm::vec4(p, 1.0f)) - centre);
        return l.x < size.x * 0.5f - margin && l.y < size.y * 0.5f - margin && l.z < size.z * 0.5f - margin;
    };
    int hits = 0;
    for (int i = 0; i < 500; ++i) {
        // No corner of the box is farther than about 2.7 from (1,-2,3), so an origin 8 units away
        // is outside. The targets fill a cube larger than the box, which yields misses as well as
        // hits.
        const glm::vec3 origin = glm::vec3(1, -2, 3) + 8.0f * RandomUnit(rng);
        const glm::vec3 target = glm::vec3(1, -2, 3) + 2.5f * glm::vec3(u(rng), u(rng), u(rng));
        const Ray ray = Ray::Towards(origin, target - origin);
        const auto hit = RaycastBox(ray, m, centre, size, kInf);
        // A miss must never pass through the box; a hit must be the entry point, outside just before it.
        float firstInside = -1.0f;
        // Stops at the first sample inside; -1 means that none was. The margin of 1e-3 leaves out
        // rays that merely brush an edge, where rounding could decide either way.
        for (float t = 0.0f; t < 20.0f && firstInside < 0.0f; t += 0.004f) {
            if (inside(ray.GetPoint(t), 1e-3f)) firstInside = t;
        }
        if (!hit) {
            EXPECT_LT(firstInside, 0.0f) << "ray " << i;
            continue;
        }
        ++hits;
        EXPECT_LT(glm::dot(hit->normal, ray.direction), 0.0f) << "ray " << i;
        // A hit without any inside sample is accepted, since a ray cutting a corner can slip
        // between two samples.
        if (firstInside >= 0.0f) {
            EXPECT_LE(hit->distance, firstInside + 1e-4f) << "ray " << i;
        }
        EXPECT_FALSE(inside(ray.GetPoint(hit->distance - 0.01f), 0.0f)) << "ray " << i;
        // The box is enlarged by 0.02 because a ray that clips a corner may already have left it
        // 0.01 further on. The smallest scale is 1, so 0.01 in the world is at most 0.01 in local
        // units.
        EXPECT_TRUE(inside(ray.GetPoint(hit->distance + 0.01f), -0.02f)) << "ray " << i;
    }
    // Without this, a cast that reported only misses could escape most of the checks above.
    EXPECT_GT(hits, 100);
}

// A scale of 0 along y gives a matrix without an inverse. The ray points straight at the flattened
// square, and the expected answer is still a miss.
TEST(GeometryBox, FlattenedMatrixNeverHits) {
    const glm::mat4 flat = glm::scale(glm::mat4(1.0f), {1, 0, 1});
    EXPECT_FALSE(RaycastBox({{0, 5, 0}, {0, -1, 0}}, flat, glm::vec3(0), glm::vec3(1), kInf));
}

TEST(GeometryCapsule, CasesAroundAVerticalCapsule) {
    // Segment (0,0,5)-(0,4,5), radius 1: body spans y 0..4, caps reach y -1 and 5.
    const glm::vec3 a{0, 0, 5}, b{0, 4, 5};
    // A point at 45 degrees on a cap of radius 1 lies s outwards and s towards the ray. At height
    // 4 + s the ray therefore enters at z = 5 - s with normal (0, s, -s).
    const float s = std::sqrt(0.5f);
    // Body and caps each get a row for the maximum distance, as either can supply the nearest hit.
    // Rays parallel to the axis have no motion across it, so whether they meet the body depends on
    // their offset alone: 1 touches at y = 0 after 10 units, 1.01 misses.
    CheckCases(
        {
            {"cylinder", {{0, 2, 0}, {0, 0, 1}}, kInf, true, 4.0f, {0, 0, -1}},
            {"bottom cap along the axis", {{0, -10, 5}, {0, 1, 0}}, kInf, true, 9.0f, {0, -1, 0}},
            {"top cap along the axis", {{0, 10, 5}, {0, -1, 0}}, kInf, true, 5.0f, {0, 1, 0}},
            {"top cap from the side", {{0, 4 + s, 0}, {0, 0, 1}}, kInf, true, 5.0f - s, {0, s, -s}},
            {"bottom cap from the side", {{0, -s, 0}, {0, 0, 1}}, kInf, true, 5.0f - s, {0, -s, -s}},
            {"over the top", {{0, 5.01f, 0}, {0, 0, 1}}, kInf, false, 0, {}},
            {"beside", {{1.01f, 2, 0}, {0, 0, 1}}, kInf, false, 0, {}},
            {"parallel to the axis, outside", {{1.01f, -10, 5}, {0, 1, 0}}, kInf, false, 0, {}},
            {"parallel to the axis, grazing", {{1, -10, 5}, {0, 1, 0}}, kInf, true, 10.0f, {1, 0, 0}},
            {"grazing the cylinder", {{-5, 2, 6}, {1, 0, 0}}, kInf, true, 5.0f, {0, 0, 1}},
            {"behind origin", {{0, 2, 10}, {0, 0, 1}}, kInf, false, 0, {}},
            {"beyond max", {{0, 2, 0}, {0, 0, 1}}, 3.9f, false, 0, {}},
            {"beyond max, cap", {{0, 10, 5}, {0, -1, 0}}, 4.9f, false, 0, {}},
            {"inside the body", {{0.5f, 2, 5}, {0, 0, 1}}, kInf, true, 0.0f, {0, 0, -1}},
            {"inside a cap", {{0, 4.9f, 5}, {1, 0, 0}}, kInf, true, 0.0f, {-1, 0, 0}},
            {"beyond an end, heading away", {{0, 6, 5}, {0, 1, 0}}, kInf, false, 0, {}},
        },
        [&](const Ray& r, float maxDistance) { return RaycastCapsule(r, a, b, 1.0f, maxDistance); });
}

// Equal ends leave no axis to normalise. The ray is 0.6 off the centre, so both casts should give
// 3 - 0.8 = 2.2.
TEST(GeometryCapsule, DegenerateSegmentIsASphere) {
    const glm::vec3 c{3, 0, 0};
    const auto hit = RaycastCapsule({{0, 0.6f, 0}, {1, 0, 0}}, c, c, 1.0f, kInf);
    const auto ref = RaycastSphere({{0, 0.6f, 0}, {1, 0, 0}}, c, 1.0f, kInf);
    ASSERT_TRUE(hit && ref);
    EXPECT_FLOAT_EQ(ref->distance, hit->distance);
}

TEST(GeometryCapsule, RandomRaysMatchSphereTracing) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        const glm::vec3 a = 2.0f * glm::vec3(u(rng), u(rng), u(rng));
        const glm::vec3 b = a + 3.0f * RandomUnit(rng);
        // Maps -1..1 to a radius of 0.3 to 1.
        const float r = 0.3f + 0.7f * (u(rng) + 1.0f) * 0.5f;
        // The end a is within 3.47 of zero and b is 3 further at most, so with a radius up to 1
        // the capsule stays within 7.5. An origin at 8 is outside, and the limit of 30 cuts off no
        // hit.
        const glm::vec3 origin = 8.0f * RandomUnit(rng);
        // Aim near the capsule so a good share of rays hit the caps and the body.
        const glm::vec3 aim = glm::mix(a, b, (u(rng) + 1.0f) * 0.75f - 0.25f) + 1.5f * glm::vec3(u(rng), u(rng), u(rng));
        const Ray ray = Ray::Towards(origin, aim - origin);
        const auto hit = RaycastCapsule(ray, a, b, r, 30.0f);
        const auto ref = TraceCapsule(ray, a, b, r, 30.0f);
        // Sphere tracing is inconclusive for rays that skim the surface: a disagreement is only
        // allowed when the ray never goes deeper than a hair into the capsule.
        if (ref.has_value() != hit.has_value()) {
            float deepest = kInf;
            // This scan takes some 30000 evaluations, so it runs only when the two results
            // disagree.
            for (float t = 0.0f; t <= 30.0f; t += 1e-3f) deepest = std::min(deepest, CapsuleSdf(ray.GetPoint(t), a, b, r));
            EXPECT_GT(deepest, -1e-3f) << "ray " << i;
            continue;
        }
        if (!hit) continue;
        ++hits;
        // Looser than the check below, because the tracer stops as soon as it is 1e-5 from the
        // surface. On a shallow approach that happens well before the true entry.
        EXPECT_NEAR(*ref, hit->distance, 2e-3f) << "ray " << i;
        EXPECT_NEAR(0.0f, CapsuleSdf(hit->point, a, b, r), 1e-4f) << "ray " << i;
        // The normal is the distance field's gradient there.
        const float e = 1e-3f;
        // Central differences along each axis. The division by 2e is left out because the result
        // is normalised anyway.
        const glm::vec3 grad(CapsuleSdf(hit->point + glm::vec3(e, 0, 0), a, b, r) -
                                 CapsuleSdf(hit->point - glm::vec3(e, 0, 0), a, b, r),
                             CapsuleSdf(hit->point + glm::vec3(0, e, 0), a, b, r) -
                                 CapsuleSdf(hit->point - glm::vec3(0, e, 0), a, b, r),
                             CapsuleSdf(hit->point + glm::vec3(0, 0, e), a, b, r) -
                                 CapsuleSdf(hit->point - glm::vec3(0, 0, e), a, b, r));
        ExpectVecNear(glm::normalize(grad), hit->normal, 2e-2f, "normal of ray " + std::to_string(i));
    }
    EXPECT_GT(hits, 300);
}

TEST(GeometryCapsuleEndpoints, AxisScaleAndRadiusScale) {
    struct Case {
        const char* name;
        int axis;
        glm::vec3 scale;
        float height;
        float expectRadius;
        // Distance from the centre to either end in world units: half the scaled height minus the
        // scaled radius, and not below 0. The radius takes the larger absolute scale across the
        // axis. For the z row it is 0.5 * 3 = 1.5, and the half segment is 4 * 2 / 2 - 1.5 = 2.5.
        float expectHalfSegment;
        glm::vec3 axisDir;
    };
    // Local capsule: radius 0.5 at (0, 1, 0).
    const Case cases[] = {
        {"y, unscaled", 1, {1, 1, 1}, 2.0f, 0.5f, 0.5f, {0, 1, 0}},
        {"y, tall", 1, {1, 3, 1}, 2.0f, 0.5f, 2.5f, {0, 1, 0}},
        {"y, radius takes the larger across-scale", 1, {2, 1, 4}, 2.0f, 2.0f, 0.0f, {0, 1, 0}},
        {"x axis", 0, {2, 1, 1}, 3.0f, 0.5f, 2.5f, {1, 0, 0}},
        {"z axis, negative scale", 2, {1, -3, 2}, 4.0f, 1.5f, 2.5f, {0, 0, 1}},
        {"too short: sphere", 1, {1, 1, 1}, 0.5f, 0.5f, 0.0f, {0, 1, 0}},
    };
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), {5, 0, 0}) *
                            glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    for (const Case& c : cases) {
        const glm::mat4 m = place * glm::scale(glm::mat4(1.0f), c.scale);
        const CapsuleSegment seg = CapsuleEndpoints({0, 1, 0}, 0.5f, c.height, c.axis, m);
        // The centre goes through the whole matrix, so the scale moves it too: with a y scale of 3
        // it sits 3 units from the placement point and not 1. The direction below uses only the
        // rotation, which keeps its length at 1.
        const glm::vec3 centre = glm::vec3(m * glm::vec4(0, 1, 0, 1));
        const glm::vec3 dir = glm::mat3(place) * c.axisDir;
        EXPECT_NEAR(c.expectRadius, seg.radius, 1e-5f) << c.name;
        // The order of the ends is part of the check: a lies on the negative side of the axis and
        // b on the positive side.
        ExpectVecNear(centre - dir * c.expectHalfSegment, seg.a, 1e-5f, c.name);
        ExpectVecNear(centre + dir * c.expectHalfSegment, seg.b, 1e-5f, c.name);
    }
}

TEST(GeometryCapsuleEndpoints, FeedsTheCapsuleCast) {
    // A y-capsule of height 4, radius 0.5, scaled 2x along y: world tip at y = 4.
    const CapsuleSegment seg =
        CapsuleEndpoints(glm::vec3(0), 0.5f, 4.0f, 1, glm::scale(glm::mat4(1.0f), {1, 2, 1}));
    const auto hit = RaycastCapsule({{0, 10, 0}, {0, -1, 0}}, seg.a, seg.b, seg.radius, kInf);
    ASSERT_TRUE(hit);
    // The scaled half height is 4 * 2 / 2 = 4 and the radius stays 0.5, so the ends are at y =
    // -3.5 and 3.5 and the cap's tip is at 4. From y = 10 that leaves 6.
    EXPECT_NEAR(6.0f, hit->distance, 1e-5f);
}

namespace {

// q and -q are the same rotation.
void ExpectSameRotation(glm::quat expected, glm::quat actual, float tol, const std::string& what) {
    // The dot product of unit quaternions is the cosine of half the angle between the rotations.
    // The cosine is flat near 1, so a tolerance of 1e-6 still admits about 0.16 degrees.
    EXPECT_NEAR(1.0f, std::abs(glm::dot(expected, actual)), tol) << what;
}

}  // namespace

TEST(MathEuler, AnglesTurnForwardTheEngineWay) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 v;
        glm::vec3 expected;
    };
    // Cosine of 30 degrees. Pitching (0,0,1) by 30 gives (0, -0.5, c30), and the yaw of 90 then
    // carries the z part over to x.
    const float c30 = std::sqrt(3.0f) / 2.0f;
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch down
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},   // roll left
        // Pitch happens before yaw: forward dips 30 degrees, then swings to +x.
        {{30, 90, 0}, {0, 0, 1}, {c30, -0.5f, 0}},
        // Roll happens before pitch: up rolls to -x, which pitch leaves alone.
        {{90, 0, 90}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        ExpectVecNear(c.expected, EulerToQuat(c.euler) * c.v, 1e-5f,
                      "euler " + std::to_string(c.euler.x) + "," + std::to_string(c.euler.y) + "," +
                          std::to_string(c.euler.z));
    }
}

// The pitches in this table lie in 0..90 or 270..360, the range QuatToEuler answers in, so each
// angle can be compared with its own input.
TEST(MathEuler, CanonicalAnglesRoundTripExactly) {
    const glm::vec3 table[] = {
        {0, 0, 0},     {10, 20, 30},   {45, 0, 0},     {0, 359, 0},   {0, 0, 180},  {89, 10, 20},
        {271, 10, 20}, {300, 200, 100}, {30, 180, 180}, {5, 90, 270},  {80, 355, 1}, {350, 0.5f, 359.5f},
    };
    for (const glm::vec3 e : table) {
        const glm::vec3 back = QuatToEuler(EulerToQuat(e));
        for (int i = 0; i < 3; ++i) {
            // Compared as an angle and not by subtraction, so that 359.999 coming back for 0 is a
            // tiny error and not a full turn.
            EXPECT_NEAR(0.0f, DeltaAngle(e[i], back[i]), 2e-3f) << "axis " << i << " of " << e.x << "," << e.y << "," << e.z;
        }
    }
}

// Here the angles themselves may change: (120, 30, 40) is the same rotation as (60, 210, 220). At
// a pitch of 90 or -90, yaw and roll turn about the same axis and can't be told apart, so only the
// rotation is compared.
TEST(MathEuler, AnyAnglesComeBackInRangeAsTheSameRotation) {
    const glm::vec3 table[] = {
        {120, 30, 40},  {-30, -45, -60}, {720, 400, -370}, {180, 0, 0},  {90, 30, 0},
        {-90, 30, 40},  {90, 0, 45},     {89.99f, 10, 20}, {270, 45, 45}, {-179, 181, 360},
    };
    for (const glm::vec3 e : table) {
        const glm::quat q = EulerToQuat(e);
        const glm::vec3 back = QuatToEuler(q);
        const std::string what = std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.z);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f) << what;
            EXPECT_LT(back[i], 360.0f) << what;
        }
        EXPECT_TRUE(back.x <= 90.0f || back.x >= 270.0f) << what;
        ExpectSameRotation(q, EulerToQuat(back), 1e-6f, what);
    }
}

TEST(MathEuler, RandomQuaternionsRoundTrip) {
    std::mt19937 rng(3);
    std::normal_distribution<float> n;
    for (int i = 0; i < 2000; ++i) {
        const glm::quat q = glm::normalize(glm::quat(n(rng), n(rng), n(rng), n(rng)));
        ExpectSameRotation(q, EulerToQuat(QuatToEuler(q)), 1e-6f, "quat " + std::to_string(i));
    }
}

// A half turn is equally short both ways and is reported as +180. From 0 to 540 the difference of
// 540 loses one full turn and leaves 180.
TEST(MathScalar, DeltaAngleTakesTheShortWay) {
    const struct {
        float a, b, expected;
    } cases[] = {{10, 30, 20}, {30, 10, -20}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                 {0, 540, 180}, {-720, 5, 5}, {1080, 1079, -1}};
    for (const auto& c : cases) EXPECT_NEAR(c.expected, DeltaAngle(c.a, c.b), 1e-4f) << c.a << " -> " << c.b;
}

TEST(MathScalar, RepeatStaysHalfOpen) {
    // The result takes the sign of the length and not of the value, unlike fmod, which would give
    // -0.5.
    EXPECT_FLOAT_EQ(1.5f, Repeat(-0.5f, 2.0f));
    EXPECT_FLOAT_EQ(0.0f, Repeat(4.0f, 2.0f));
    EXPECT_FLOAT_EQ(0.5f, Repeat(6.5f, 2.0f));
    // -1e-9 rounds to exactly 360 in float; it must wrap to 0.
    EXPECT_LT(Repeat(-1e-9f, 360.0f), 360.0f);
}

TEST(MathScalar, AngleBetweenDirections) {
    EXPECT_NEAR(0.0f, Angle({1, 0, 0}, {5, 0, 0}), 1e-6f);
    EXPECT_NEAR(180.0f, Angle({1, 0, 0}, {-2, 0, 0}), 1e-6f);
    EXPECT_NEAR(90.0f, Angle({0, 0, 3}, {0, 0.1f, 0}), 1e-5f);
    EXPECT_NEAR(45.0f, Angle({1, 0, 0}, {1, 1, 0}), 1e-5f);
    // A hundredth of a degree, where acos of the dot product would round to 0.
    const float r = glm::radians(0.01f);
    // The cosine of this angle is about 1 - 1.5e-8, which is closer to 1 than to the next float
    // below it.
    EXPECT_NEAR(0.01f, Angle({1, 0, 0}, {std::cos(r), std::sin(r), 0}), 1e-5f);
    // A zero vector has no direction; the answer is defined as exactly 0, not NaN.
    EXPECT_EQ(0.0f, Angle({0, 0, 0}, {1, 0, 0}));
}

// Reversed bounds work, as (12.5 - 20) / (10 - 20) = 0.75. Equal bounds give 0 where the formula
// would divide 0 by 0, and a value past the end is clamped to 1.
TEST(MathScalar, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(0.25f, InverseLerp(10, 20, 12.5f));
    EXPECT_FLOAT_EQ(1.0f, InverseLerp(10, 20, 30));
    EXPECT_FLOAT_EQ(0.75f, InverseLerp(20, 10, 12.5f));
    EXPECT_FLOAT_EQ(0.0f, InverseLerp(5, 5, 5));
    EXPECT_FLOAT_EQ(0.0f, Clamp01(-1));
    EXPECT_FLOAT_EQ(3.0f, MoveTowards(1, 5, 2));
    EXPECT_FLOAT_EQ(5.0f, MoveTowards(4, 5, 2));
    EXPECT_FLOAT_EQ(-1.0f, MoveTowards(1, -5, 2));
    // From 350 the short way to 10 leads up through 360, and 10 degrees of it end at 0 or 360.
    // DeltaAngle accepts either.
    EXPECT_NEAR(0.0f, DeltaAngle(0, MoveTowardsAngle(350, 10, 10)), 1e-4f);
    EXPECT_FLOAT_EQ(10.0f, MoveTowardsAngle(350, 10, 30));
}

TEST(MathScalar, SmoothDampApproachesWithoutOvershoot) {
    // One ordinary frame time, and one step longer than the smoothing time of 0.3, where a crude
    // integration would shoot past the target.
    for (const float dt : {1.0f / 60.0f, 0.5f}) {
        float x = 0.0f, v = 0.0f, prev = 0.0f;
        for (int i = 0; i < 600; ++i) {
            x = SmoothDamp(x, 10.0f, v, 0.3f, dt);
            EXPECT_LE(x, 10.0f) << "dt " << dt << " step " << i;
            EXPECT_GE(x, prev) << "dt " << dt << " step " << i;
            prev = x;
        }
        EXPECT_NEAR(10.0f, x, 1e-3f) << "dt " << dt;
    }
    // The speed cap holds.
    float x = 0.0f, v = 0.0f;
    x = SmoothDamp(x, 1000.0f, v, 1.0f, 0.1f, 5.0f);
    // At 5 units per second, 0.1 seconds allow at most 0.5, although the target is 1000 away.
    EXPECT_LE(x, 0.5f + 1e-4f);
}
