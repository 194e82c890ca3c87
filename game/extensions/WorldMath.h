// WorldMath.h — the few vector helpers the game world shares: safe directions, look rotations and the
// unsigned angle the scanner measures aliens by.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// Below this length a vector has no direction.
inline constexpr float kMinDirectionLength = 0.00001f;

// The unit vector of v, or zero when v is too short to have a direction.
inline glm::vec3 Normalized(glm::vec3 v) {
    const float length = glm::length(v);
    return length > kMinDirectionLength ? v / length : glm::vec3(0.0f);
}

inline glm::vec3 DirectionBetween(glm::vec3 from, glm::vec3 to) { return Normalized(to - from); }

// The rotation whose +z looks along `forward` with +y as near `up` as it can be; identity for a zero forward.
inline glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f}) {
    const float length = glm::length(forward);
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    forward /= length;
    glm::vec3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), forward);
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

// Degrees between two vectors, 0..180; 0 when either is (nearly) zero.
inline float UnsignedAngle(glm::vec3 from, glm::vec3 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)));
}

// Linear blend of two rotations the short way round, renormalised; t is clamped to 0..1.
inline glm::quat Nlerp(glm::quat from, glm::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace game
