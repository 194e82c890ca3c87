// SkinCache.h — how each skinned mesh follows its bones.
//
// A skinned renderer is bound to its skeleton's bind pose (as it stood when the renderer woke): each vertex
// follows the bone its mesh names for it, or else its two nearest bones, blended by distance. Every frame a
// bone then moves its vertices by its motion since the bind pose. A renderer whose mesh or bone list
// changes is bound again.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/render/Bounds.h"

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace engine::backend {

class SkinBinding {
public:
    static constexpr int kMaxBones = 48;

    // Per vertex of a mesh drawn for the renderer: its two bones (indices into the renderer's bone list)
    // and the first one's weight.
    struct Influences {
        std::vector<std::uint8_t> bones;  // 2 per vertex
        std::vector<float> weights;       // 1 per vertex
        // Per bone, the box in its own bind space round the vertices it moves (min, max; empty when
        // min > max): where the bone takes them, a vertex blended between two lies between the two.
        std::vector<std::pair<glm::vec3, glm::vec3>> reach;
    };

    std::uint64_t Id() const { return _id; }  // unique for the process, so GPU copies never mix up bindings
    int BoneCount() const { return static_cast<int>(_bindInverse.size()); }
    // The influences for the renderer's own mesh, or a coarser copy of it (same mesh space), made on first use.
    const Influences& For(const Mesh& drawn) const;

    // Appends one matrix per bone: mesh space to world space for the bones' current pose.
    void AppendBoneMatrices(const SkinnedMeshRenderer& renderer, std::vector<glm::mat4>& out) const;
    // A world box holding every vertex of `drawn` where the bones' current pose puts it: for culling, much
    // closer round a bent body than its renderer's bounds grown to the bones.
    Bounds Reach(const SkinnedMeshRenderer& renderer, const Mesh& drawn) const;

private:
    friend class SkinCache;
    const Influences& Keep(const Mesh& drawn, std::unique_ptr<Influences> in) const;
    std::uint64_t _id = 0;
    const Mesh* _mesh = nullptr;
    std::size_t _vertexCount = 0;
    std::vector<const Transform*> _bones;
    std::vector<glm::mat4> _bindInverse;    // mesh space to bone space in the bind pose
    std::vector<glm::vec3> _bonePositions;  // in mesh space, in the bind pose
    mutable std::vector<std::pair<const Mesh*, std::unique_ptr<Influences>>> _influences;
};

class SkinCache {
public:
    // The binding for a renderer with a mesh and 1..kMaxBones live bones; null otherwise (drawn rigidly).
    const SkinBinding* Get(const SkinnedMeshRenderer& renderer);
    // Forgets the bindings of renderers that are gone.
    void Sweep();
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        Ref<SkinnedMeshRenderer> renderer;
        std::unique_ptr<SkinBinding> binding;
    };
    static bool Matches(const SkinBinding& b, const SkinnedMeshRenderer& r);
    static std::unique_ptr<SkinBinding> Bind(const SkinnedMeshRenderer& r);

    std::unordered_map<const SkinnedMeshRenderer*, Entry> _entries;
};

}  // namespace engine::backend
