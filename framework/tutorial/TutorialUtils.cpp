/*
 * Turns a RelativePosition into a direction of length one, computes the middle of the screen, and
 * registers the enum's names with the type registry. The functions keep no state, so they can be
 * called in any order.
 */
#include "framework/tutorial/TutorialUtils.h"

#include <stdexcept>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
// Returns the zero vector for a near-zero input, which avoids dividing by zero.
glm::vec3 Normalized(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}
}  // namespace

glm::vec3 Utils::GetScreenCenter() {
    // Converting before halving keeps the half pixel: a height of 1081 gives 540.5.
    return {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f, 0.0f};
}

glm::vec3 Utils::RelativeToVector(RelativePosition relative) {
    const glm::vec3 up(0, 1, 0), down(0, -1, 0), left(-1, 0, 0), right(1, 0, 0);
    switch (relative) {
        case RelativePosition::Up: return up;
        case RelativePosition::Down: return down;
        case RelativePosition::Left: return left;
        case RelativePosition::Right: return right;
        // The sum (1, 1, 0) has length 1.414, so the result is about (0.707, 0.707, 0). Without
        // this step a diagonal would reach further than a straight direction.
        case RelativePosition::UpRight: return Normalized(up + right);
        case RelativePosition::UpLeft: return Normalized(up + left);
        case RelativePosition::DownRight: return Normalized(down + right);
        case RelativePosition::DownLeft: return Normalized(down + left);
    }
    // Reached only by a number cast to the enum that matches no case, such as 8.
    throw std::out_of_range("relative: " + std::to_string(static_cast<int>(relative)) + " is not a RelativePosition");
}

void RegisterRelativePosition(engine::TypeRegistry& registry) {
    registry.Enum<RelativePosition>("framework::RelativePosition",
                                    {{"Up", RelativePosition::Up},
                                     {"Down", RelativePosition::Down},
                                     {"Left", RelativePosition::Left},
                                     {"Right", RelativePosition::Right},
                                     {"UpRight", RelativePosition::UpRight},
                                     {"UpLeft", RelativePosition::UpLeft},
                                     {"DownRight", RelativePosition::DownRight},
                                     {"DownLeft", RelativePosition::DownLeft}});
}

}  // namespace framework
