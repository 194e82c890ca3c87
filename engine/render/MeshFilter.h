// MeshFilter.h — the mesh a MeshRenderer on the same object draws.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
public:
    Mesh* sharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = Ref<Mesh>(mesh); }

    static void Describe(TypeBuilder<MeshFilter>& b) { b.Name("engine::MeshFilter").Field("_mesh", &MeshFilter::_mesh); }

private:
    Ref<Mesh> _mesh;
};

}  // namespace engine
