// Transform's own arithmetic must store exactly what glm's would: the quaternion normalize, and the world
// position placed through the parent's inverse, which is read in place while it is current.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/Harness.h"

namespace {

// Comparing bit patterns is stricter than ==, which treats 0 and -0 as equal.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(TransformRotation, NormalizeGivesGlmsBitsForEveryKindOfQuaternion) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    // Includes zero length, negative zeros, infinities and NaN. Squaring 1e-30 underflows to zero
    // in float and squaring 1e30 overflows to infinity, so both ends of the length calculation are
    // covered.
    std::vector<glm::quat> cases = {
        {1, 0, 0, 0},       {0, 0, 0, 0},          {-0.0f, -0.0f, 0, -0.0f}, {0.5f, 0.5f, 0.5f, 0.5f},
        {tiny, 0, 0, 0},    {1e-30f, 0, 0, 1e-30f}, {1e30f, 1e30f, 0, 0},     {inf, 0, 0, 0},
        {inf, inf, 0, 1},   {nan, 0, 0, 1},         {1, -2, 3, -4},           {-1, 1e-7f, -1e-7f, 0},
    };
    // Random signs, mantissas and exponents, from denormal to overflowing squares.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-150, 70);
    for (int i = 0; i < 200000; ++i) {
        float c[4];
        const int scale = exponent(random);
        // Odd rounds use one exponent for all four components, giving similar magnitudes; even
        // rounds draw one for each, so a single component may swamp the rest.
        for (float& v : c) v = std::ldexp(mantissa(random), i % 2 ? scale : exponent(random));
        cases.push_back({c[3], c[0], c[1], c[2]});
    }
    for (const glm::quat& q : cases) {
        const glm::quat want = glm::normalize(q);
        const glm::quat got = engine::NormalizeRotation(q);
        for (int k = 0; k < 4; ++k) {
            // NaN never equals itself and its bits may differ between calculations, so any NaN is
            // accepted where glm gives one.
            if (std::isnan(want[k])) {
                ASSERT_TRUE(std::isnan(got[k])) << q.w << ' ' << q.x << ' ' << q.y << ' ' << q.z;
                continue;
            }
            ASSERT_EQ(Bits(got[k]), Bits(want[k])) << "component " << k << " of " << q.w << ' ' << q.x << ' '
                                                   << q.y << ' ' << q.z;
        }
    }
}

TEST(TransformPosition, PlacingByWorldPositionUsesTheParentsCurrentInverse) {
    engine::testing::Harness h;
    engine::Transform& parent = h.Create("parent").GetTransform();
    engine::Transform& child = h.Create("child", &parent).GetTransform();
    // Uneven scale makes the inverse differ from the identity along each axis.
    parent.SetLocalScale({2, 0.5f, 3});
    // The expected value inverts the parent's matrix afresh on each call, so an inverse left over
    // from an earlier parent state shows up as a difference in bits.
    auto expectPlaced = [&](glm::vec3 world, const char* when) {
        child.SetPosition(world);
        const glm::vec3 want(glm::inverse(parent.LocalToWorldMatrix()) * glm::vec4(world, 1));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Bits(child.LocalPosition()[k]), Bits(want[k])) << when << ", " << k;
    };
    expectPlaced({1, 2, 3}, "first inverse");
    // The parent has not changed since the previous call, so this covers reusing the inverse for a
    // different point.
    expectPlaced({-4, 0.25f, 7}, "inverse kept");
    parent.SetLocalPosition({10, -3, 0.5f});
    expectPlaced({1, 2, 3}, "parent moved");
    parent.SetLocalRotation(engine::NormalizeRotation({0.9f, 0.1f, -0.3f, 0.2f}));
    (void)parent.Position();  // the matrix made again by someone else: the inverse is stale all the same
    expectPlaced({5, 5, -1}, "matrix refreshed since");
    // With the parent again unchanged, the inverse rebuilt after the rotation must also be good
    // for a second placement.
    expectPlaced({5, 5, -2}, "inverse kept again");
}

}  // namespace
