/*
 * Takes world bounds from the neighbouring filter's mesh, computed anew on each call, or the
 * base's zero-size box without one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return Renderer::bounds();
    return mesh->bounds().Transformed(GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
