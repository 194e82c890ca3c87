// Bounds.h — an axis-aligned box (centre and half extents), the shape renderers and colliders report.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// A default box is the single point at the origin, so start from a first point or box before using
// Encapsulate, or the origin is included.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    Bounds() = default;
    // Takes the full size: (2, -4, 6) gives extents (1, 2, 3).
    Bounds(glm::vec3 centre, glm::vec3 size) : center(centre), extents(glm::abs(size) * 0.5f) {}

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    glm::vec3 Size() const { return extents * 2.0f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    // Swapped corners give the same box: 4 and 0 on an axis yield centre 2 and extent 2, either
    // way round.
    void SetMinMax(glm::vec3 min, glm::vec3 max) {
        center = (min + max) * 0.5f;
        extents = glm::abs(max - min) * 0.5f;
    }

    // Points on a face count as inside.
    bool Contains(glm::vec3 p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Boxes that only touch also intersect.
    bool Intersects(const Bounds& o) const {
        const glm::vec3 d = glm::abs(o.center - center);
        const glm::vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    void Encapsulate(glm::vec3 p) { SetMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& o) { SetMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }

    // The world box around this local box placed by an affine matrix.
    Bounds Transformed(const glm::mat4& m) const {
        // Absolute values stop rotated axes from cancelling: extents (1, 1, 0) turned 45 degrees
        // about z give about (1.41, 1.41, 0).
        const glm::mat3 linear(m);
        const glm::mat3 absLinear(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
        Bounds out;
        out.center = glm::vec3(m * glm::vec4(center, 1.0f));
        out.extents = absLinear * extents;
        return out;
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
