// SkinnedMeshRenderer.h — a mesh deformed by a skeleton of bones and by blend shapes.
//
// Bones are the transforms the mesh's bind poses refer to, in the mesh's order; the root bone places the
// mesh and its bounds. The bind pose is the skeleton as it stands when the renderer wakes (its authored
// pose), so a mesh deforms by each bone's motion since then, whenever it is first drawn. Blend-shape
// weights (0..100) are kept by index; reading an index never set gives 0.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    Mesh* sharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = Ref<Mesh>(mesh); }

    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) {
        _bones = std::move(bones);
        _bindPoses.clear();
    }
    // Per bone: its inverse world matrix times the root bone's (mesh space to bone space) in the bind pose.
    // Taken now when it was not yet (or the bones changed since).
    const std::vector<glm::mat4>& BindPoses() const;
    // Takes the skeleton as it stands now as the bind pose.
    void CaptureBindPose() const;
    Transform* RootBone() const { return _rootBone.Get(); }
    void SetRootBone(Transform* root) { _rootBone = Ref<Transform>(root); }

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    const std::vector<float>& BlendShapeWeights() const { return _blendShapeWeights; }

    // Bounds in the root bone's space (the object's without one); zero size means the mesh's own.
    const Bounds& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& b) { _localBounds = b; }
    Bounds bounds() const override;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& b) {
        b.Name("engine::SkinnedMeshRenderer")
            .Base<Renderer>()
            .Field("_mesh", &SkinnedMeshRenderer::_mesh)
            .Field("_bones", &SkinnedMeshRenderer::_bones)
            .Field("_rootBone", &SkinnedMeshRenderer::_rootBone)
            .Field("_blendShapeWeights", &SkinnedMeshRenderer::_blendShapeWeights);
    }

protected:
    void Awake() override { CaptureBindPose(); }

private:
    Ref<Mesh> _mesh;
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
    std::vector<float> _blendShapeWeights;
    Bounds _localBounds;
    mutable std::vector<glm::mat4> _bindPoses;
};

}  // namespace engine
