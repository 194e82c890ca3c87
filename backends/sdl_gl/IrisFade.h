// IrisFade.h — where a fade's iris ("_Scale") can show anything. The quad shader discards every fragment
// whose centre lies inside the opening: a circle round the viewport's centre, (1 - 2 × scale) half
// diagonals across. A full-screen fade drawn only in the bands round the largest rectangle inside that
// circle shades just the pixels it can show, and shows the very same ones.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine::backend {

struct IrisBands {
    std::array<glm::ivec4, 4> rects{};  // pixels (x, y, width, height) from the bottom-left; disjoint
    int count = 0;
};

// The viewport (x, y, width, height) whole while the opening hides nothing; no band once it hides all.
IrisBands VisibleIrisBands(const glm::ivec4& viewport, float scale);

}  // namespace engine::backend
