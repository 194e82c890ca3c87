/*
 * Draws from the current runtime's engine, so seeding it fixes the sequence that follows.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Runtime.h"

namespace engine {

void Random::InitState(unsigned seed) { Runtime::Current().RandomEngine().seed(seed); }

int Random::Range(int min, int max) {
    // An empty range returns before drawing, leaving the sequence untouched. Range(0, 3) gives 0,
    // 1 or 2.
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Runtime::Current().RandomEngine());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    auto& engine = Runtime::Current().RandomEngine();
    // uniform_real_distribution excludes its top; map 32 random bits onto the closed range instead.
    double u = static_cast<double>(engine() - engine.min()) / static_cast<double>(engine.max() - engine.min());
    return static_cast<float>(min + (max - min) * u);
}

float Random::Value() { return Range(0.0f, 1.0f); }

glm::vec3 Random::InsideUnitSphere() {
    // Points of the cube outside the sphere, nearly half, are drawn again, so the number of draws
    // varies.
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
