// Random.h — the game's random numbers, seedable per runtime.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Random {
    static void InitState(unsigned seed);
    // [min, max): the maximum is excluded; min when max <= min.
    static int Range(int min, int max);
    // [min, max]: both ends included.
    static float Range(float min, float max);
    static float Value();  // [0, 1]
    static glm::vec3 InsideUnitSphere();
};

}  // namespace engine
