// MathUtil.h — scalar helpers and Euler angle conversions used across the engine.
//
// Euler angles are in degrees and mean: roll about z first, then pitch about x, then yaw about y,
// so rotation = yaw(y) * pitch(x) * roll(z). Positive pitch tilts +z forward towards -y (looking down).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Where v lies between a and b, clamped to 0..1; 0 when the range is empty.
inline float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

// Wraps t into [0, length). Unlike fmod, negative t wraps to the top of the range.
inline float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t; keep the half-open range.
    return (r >= length || r < 0.0f) ? 0.0f : r;
}

// Shortest signed difference from angle a to angle b in degrees, in [-180, 180].
inline float DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

// Like MoveTowards, but takes the short way round the circle and lands on target exactly.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) <= maxDelta) return target;
    return current + std::copysign(maxDelta, delta);
}

// Critically damped spring towards target; velocity carries state between calls.
// Never overshoots target, and caps the speed at maxSpeed.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (!(deltaTime > 0.0f)) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Padé approximation of exp(-x); stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// Angle between two directions in degrees, 0..180; 0 if either is zero.
inline float Angle(glm::vec3 from, glm::vec3 to) {
    // atan2 of |cross| and dot stays accurate near 0 and 180, where acos(dot) does not.
    const float s = glm::length(glm::cross(from, to));
    const float c = glm::dot(from, to);
    if (s == 0.0f && c == 0.0f) return 0.0f;
    return glm::degrees(std::atan2(s, c));
}

inline glm::quat EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 h = glm::radians(degrees) * 0.5f;
    const glm::quat yaw(std::cos(h.y), 0.0f, std::sin(h.y), 0.0f);
    const glm::quat pitch(std::cos(h.x), std::sin(h.x), 0.0f, 0.0f);
    const glm::quat roll(std::cos(h.z), 0.0f, 0.0f, std::sin(h.z));
    return yaw * pitch * roll;
}

// Inverse of EulerToQuat, each angle in [0, 360). Pitch comes out in [0, 90] or [270, 360); at the poles
// roll is folded into yaw.
inline glm::vec3 QuatToEuler(glm::quat q) {
    const float len = glm::length(q);
    if (!(len > 0.0f)) return glm::vec3(0.0f);
    q /= len;
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Rotation matrix entries (row, column) of yaw * pitch * roll.
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m12 = 2.0f * (y * z - w * x);  // -sin(pitch)
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m20 = 2.0f * (x * z - w * y);

    // cos(pitch) from the roll row keeps pitch accurate near the poles, where asin is ill-conditioned.
    const float cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    float pitch = std::atan2(-m12, cosPitch);
    float yaw, roll;
    if (cosPitch > 1e-4f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; keep it all in yaw.
        pitch = std::copysign(glm::half_pi<float>(), -m12);
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    return {Repeat(glm::degrees(pitch), 360.0f), Repeat(glm::degrees(yaw), 360.0f),
            Repeat(glm::degrees(roll), 360.0f)};
}

}  // namespace engine
