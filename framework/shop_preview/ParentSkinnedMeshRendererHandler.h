// ParentSkinnedMeshRendererHandler.h — on a body template: the mesh that takes the chosen material.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace framework {

class ParentSkinnedMeshRendererHandler final : public engine::Behaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> Mesh;

    static void Describe(engine::TypeBuilder<ParentSkinnedMeshRendererHandler>& b) {
        b.Name("framework::ParentSkinnedMeshRendererHandler").Field("Mesh", &ParentSkinnedMeshRendererHandler::Mesh);
    }
};

}  // namespace framework
