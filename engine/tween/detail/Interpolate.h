// Interpolate.h — value at progress p between a and b, for the value types tweens support.
#pragma once

#include <cmath>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::tween::detail {

template <class T>
T Interpolate(const T& a, const T& b, float p) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * p));
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        return glm::slerp(a, b, p);
    } else {
        return a + (b - a) * p;
    }
}

// The start plus an offset, for relative tweens.
template <class T>
T Offset(const T& start, const T& by) {
    if constexpr (std::is_same_v<T, glm::quat>)
        return by * start;
    else
        return start + by;
}

}  // namespace engine::tween::detail
