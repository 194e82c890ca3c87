/*
 * Keeps a skinned mesh's bind matrices and blend-shape weights and works out its world bounds.
 * BindPoses() captures again when its count differs from the bone count, as after SetBones()
 * empties the cache. The root bone, or else the object's own transform, sets the space for both
 * the matrices and the bounds.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _blendShapeWeights.size()) return 0.0f;
    return _blendShapeWeights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) {
        Debug::LogError("SkinnedMeshRenderer::SetBlendShapeWeight: index " + std::to_string(index) + " is out of range");
        return;
    }
    // Setting index 3 on an empty list makes four entries, the first three at 0.
    if (static_cast<std::size_t>(index) >= _blendShapeWeights.size())
        _blendShapeWeights.resize(static_cast<std::size_t>(index) + 1, 0.0f);
    _blendShapeWeights[static_cast<std::size_t>(index)] = weight;
}

void SkinnedMeshRenderer::CaptureBindPose() const {
    _bindPoses.clear();
    const glm::mat4& placement = (_rootBone ? _rootBone.Get() : &GetTransform())->LocalToWorldMatrix();
    // A missing bone still gets an entry, so matrix i stays with bone i and the sizes match in
    // BindPoses().
    for (const auto& bone : _bones)
        _bindPoses.push_back(bone ? glm::inverse(bone->LocalToWorldMatrix()) * placement : glm::mat4(1.0f));
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::BindPoses() const {
    if (_bindPoses.size() != _bones.size()) CaptureBindPose();
    return _bindPoses;
}

Bounds SkinnedMeshRenderer::bounds() const {
    Bounds local = _localBounds;
    if (local.extents == glm::vec3(0.0f)) {
        if (!_mesh) return Renderer::bounds();
        local = _mesh->bounds();
    }
    const Transform* space = _rootBone ? _rootBone.Get() : &GetTransform();
    return local.Transformed(space->LocalToWorldMatrix());
}

}  // namespace engine
