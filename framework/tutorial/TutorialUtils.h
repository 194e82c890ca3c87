// TutorialUtils.h — where a tutorial popup goes relative to its origin, and the screen's centre.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class TypeRegistry;
}

namespace framework {

enum class RelativePosition { Up = 0, Down = 1, Left = 2, Right = 3, UpRight = 4, UpLeft = 5, DownRight = 6, DownLeft = 7 };

struct Utils {
    // (width / 2, height / 2, 0) in screen pixels. Nothing calls it.
    static glm::vec3 GetScreenCenter();
    // The unit direction; the diagonals are normalised sums. Throws std::out_of_range naming "relative" for a
    // value that is not a member.
    static glm::vec3 RelativeToVector(RelativePosition relative);
};

void RegisterRelativePosition(engine::TypeRegistry& registry);

}  // namespace framework
