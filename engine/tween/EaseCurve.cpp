#include "engine/tween/EaseCurve.h"

#include <algorithm>

namespace engine::tween {

EaseCurve::EaseCurve(std::vector<glm::vec2> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
}

float EaseCurve::Evaluate(float t) const {
    if (_keys.empty()) return t;
    if (t <= _keys.front().x) return _keys.front().y;
    if (t >= _keys.back().x) return _keys.back().y;
    // First key after t; the one before it is at or before t.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, glm::vec2 k) { return v < k.x; });
    const glm::vec2 b = *it;
    const glm::vec2 a = *(it - 1);
    if (b.x <= a.x) return b.y;
    return a.y + (b.y - a.y) * ((t - a.x) / (b.x - a.x));
}

}  // namespace engine::tween
