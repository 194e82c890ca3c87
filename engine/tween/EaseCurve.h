// EaseCurve.h — a custom ease drawn as keyframes (time, value), straight lines between them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine::tween {

class EaseCurve {
public:
    EaseCurve() = default;
    // Keys are (time, value) pairs; they are sorted by time here.
    explicit EaseCurve(std::vector<glm::vec2> keys);

    // The straight line from (0, 0) to (1, 1).
    static EaseCurve Linear() { return EaseCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}); }

    // The value at t; before the first key the first value, after the last the last value.
    // An empty curve is the identity.
    float Evaluate(float t) const;

    const std::vector<glm::vec2>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<glm::vec2> _keys;
};

}  // namespace engine::tween
