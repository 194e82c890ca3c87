// PrimitiveLods.h — coarser copies of the built-in round primitives (sphere, capsule, cylinder) for when
// they are small on screen: a software rasterizer spends most of a crowded frame setting up triangles
// nobody can tell apart. Other meshes draw their own authored coarser copies (Mesh::CoarserCopies) at the
// same sizes, or else are always drawn as they are.
#pragma once

#include <array>
#include <memory>

namespace engine {
class Mesh;
}

namespace engine::backend {

class PrimitiveLods {
public:
    // Taller than the first on screen: the mesh itself; then a coarser copy for each step down.
    static constexpr std::array<float, 3> kDetailPixels{400.0f, 200.0f, 100.0f};

    PrimitiveLods();
    ~PrimitiveLods();

    // The mesh to draw for `mesh` when it is `pixelHeight` pixels tall on screen: below each step of
    // kDetailPixels the next coarser copy (or the coarsest there is).
    const Mesh* Pick(const Mesh* mesh, float pixelHeight) const;

private:
    struct Shape {
        const Mesh* builtin = nullptr;
        std::array<std::unique_ptr<Mesh>, kDetailPixels.size()> coarser;  // finest first
    };
    std::array<Shape, 3> _shapes;
};

}  // namespace engine::backend
