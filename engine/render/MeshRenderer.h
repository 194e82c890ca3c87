// MeshRenderer.h — draws the mesh of the object's MeshFilter with its materials (one per submesh).
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer final : public Renderer {
public:
    // The filter's mesh bounds in world space; a point at the object without a mesh.
    Bounds bounds() const override;

    static void Describe(TypeBuilder<MeshRenderer>& b) { b.Name("engine::MeshRenderer").Base<Renderer>(); }
};

}  // namespace engine
