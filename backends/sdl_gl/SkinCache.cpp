/*
 * Binds skinned renderers to their bones and keeps the result for later frames. SkinCache::Get
 * checks the stored binding against the renderer's mesh and bone list and makes a new one when
 * they differ. The binding works out vertex influences per drawn mesh on first use, and with them
 * a box per bone. Each frame the bones' current matrices then give both the skinning matrices and,
 * through those boxes, a world box for culling.
 */
#include "backends/sdl_gl/SkinCache.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::backend {

namespace {
// Shared by all caches in the process. Counting starts at 1, so 0 stays the mark of a binding that
// was never bound.
std::atomic<std::uint64_t> nextBindingId{1};
}

void SkinBinding::AppendBoneMatrices(const SkinnedMeshRenderer& renderer, std::vector<glm::mat4>& out) const {
    const auto& bones = renderer.Bones();
    // The renderer must still have at least as many bones as were bound, which Get has checked. A
    // bone that is gone gets a zero matrix instead of being skipped, so the influence indices
    // still match.
    for (std::size_t i = 0; i < _bindInverse.size(); ++i) {
        const Transform* bone = bones[i].Get();
        out.push_back(bone ? bone->LocalToWorldMatrix() * _bindInverse[i] : glm::mat4(0.0f));
    }
}

bool SkinCache::Matches(const SkinBinding& b, const SkinnedMeshRenderer& r) {
    if (b._mesh != r.sharedMesh() || b._vertexCount != r.sharedMesh()->VertexCount()) return false;
    const auto& bones = r.Bones();
    if (bones.size() != b._bones.size()) return false;
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].Get() != b._bones[i]) return false;
    return true;
}

std::unique_ptr<SkinBinding> SkinCache::Bind(const SkinnedMeshRenderer& r) {
    const Mesh* mesh = r.sharedMesh();
    auto b = std::make_unique<SkinBinding>();
    b->_id = nextBindingId++;
    b->_mesh = mesh;
    b->_vertexCount = mesh->VertexCount();
    const std::vector<glm::mat4>& poses = r.BindPoses();
    for (std::size_t i = 0; i < r.Bones().size(); ++i) {
        b->_bones.push_back(r.Bones()[i].Get());
        b->_bindInverse.push_back(poses[i]);
        // The inverse bind pose takes bone space to mesh space, so its last column is the bone's
        // origin in the mesh. A pose that only translates by (0, -2, 0) gives the position (0, 2,
        // 0).
        b->_bonePositions.emplace_back(glm::inverse(poses[i])[3]);
    }
    return b;
}

const SkinBinding::Influences& SkinBinding::For(const Mesh& drawn) const {
    // Meshes are told apart by address. The influences sit behind unique_ptr, so references
    // returned earlier stay valid when this list grows.
    for (const auto& [mesh, influences] : _influences)
        if (mesh == &drawn) return *influences;
    auto in = std::make_unique<Influences>();
    const auto& vertices = drawn.Vertices();
    in->bones.resize(vertices.size() * 2);
    in->weights.resize(vertices.size());
    const auto& authored = drawn.BoneIndices();
    if (authored.size() == vertices.size()) {
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            // Out-of-range indices are clamped to the bone list: with 10 bones, 12 becomes 9 and
            // -1 becomes 0. Both slots then name the same bone at full weight.
            const auto bone = static_cast<std::uint8_t>(
                std::clamp(authored[v], 0, std::max(0, static_cast<int>(_bonePositions.size()) - 1)));
            in->bones[v * 2] = in->bones[v * 2 + 1] = bone;
            in->weights[v] = 1.0f;
        }
        return Keep(drawn, std::move(in));
    }
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const glm::vec3 p = vertices[v];
        float d0 = std::numeric_limits<float>::max(), d1 = d0;
        std::size_t i0 = 0, i1 = 0;
        for (std::size_t i = 0; i < _bonePositions.size(); ++i) {
            const float d = glm::distance(p, _bonePositions[i]);
            if (d < d0) {
                d1 = d0, i1 = i0;
                d0 = d, i0 = i;
            } else if (d < d1) {
                d1 = d, i1 = i;
            }
        }
        // With one bone d1 would still be the largest float; its square overflows to infinity and
        // the weight below would be NaN.
        if (_bonePositions.size() < 2) i1 = i0, d1 = d0;
        // Inverse-distance blend, sharpened so a vertex mostly follows its own bone.
        const float w0 = d1 * d1, w1 = d0 * d0;
        in->bones[v * 2] = static_cast<std::uint8_t>(i0);
        in->bones[v * 2 + 1] = static_cast<std::uint8_t>(i1);
        // Distances 1 and 3 give w0 = 9 and w1 = 1, so the nearer bone weighs 0.9. When both
        // distances are 0 the sum is 0, and the first bone takes the vertex whole.
        in->weights[v] = w0 + w1 > 0.0f ? w0 / (w0 + w1) : 1.0f;
    }
    return Keep(drawn, std::move(in));
}

const SkinBinding::Influences& SkinBinding::Keep(const Mesh& drawn, std::unique_ptr<Influences> in) const {
    const auto& vertices = drawn.Vertices();
    in->reach.assign(_bindInverse.size(), {glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())});
    auto add = [&](std::size_t bone, glm::vec3 p) {
        auto& [lo, hi] = in->reach[bone];
        const glm::vec3 q(_bindInverse[bone] * glm::vec4(p, 1.0f));
        lo = glm::min(lo, q), hi = glm::max(hi, q);
    };
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        // A bone of weight 0 adds nothing to where the vertex goes.
        const float w = in->weights[v];
        if (w > 0.0f) add(in->bones[v * 2], vertices[v]);
        if (w < 1.0f) add(in->bones[v * 2 + 1], vertices[v]);
    }
    _influences.emplace_back(&drawn, std::move(in));
    return *_influences.back().second;
}

Bounds SkinBinding::Reach(const SkinnedMeshRenderer& renderer, const Mesh& drawn) const {
    const Influences& in = For(drawn);
    const auto& bones = renderer.Bones();
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < in.reach.size(); ++i) {
        const auto& [boxLo, boxHi] = in.reach[i];
        // This bone moves no vertex of the mesh, and its inverted box would spoil the result.
        if (boxLo.x > boxHi.x) continue;
        const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        const Bounds box = bone ? Bounds::FromMinMax(boxLo, boxHi).Transformed(bone->LocalToWorldMatrix()) : Bounds();
        lo = glm::min(lo, box.Min()), hi = glm::max(hi, box.Max());
    }
    if (lo.x > hi.x) return {};
    // The shader blends the matrices before it moves a vertex, rounding otherwise: a hair of slack for that.
    const glm::vec3 slack = 1e-4f * (glm::max(glm::abs(lo), glm::abs(hi)) + 1.0f);
    return Bounds::FromMinMax(lo - slack, hi + slack);
}

const SkinBinding* SkinCache::Get(const SkinnedMeshRenderer& r) {
    const Mesh* mesh = r.sharedMesh();
    const auto& bones = r.Bones();
    if (!mesh || mesh->VertexCount() == 0 || bones.empty() || bones.size() > SkinBinding::kMaxBones) return nullptr;
    for (const auto& bone : bones)
        if (!bone) return nullptr;

    auto it = _entries.find(&r);
    // The map key is a bare address, which a new renderer may reuse after an old one died. The
    // stored Ref has to confirm that the entry still belongs to this renderer.
    if (it != _entries.end() && it->second.renderer.Get() == &r && Matches(*it->second.binding, r))
        return it->second.binding.get();
    Entry entry{Ref<SkinnedMeshRenderer>(const_cast<SkinnedMeshRenderer*>(&r)), Bind(r)};
    const SkinBinding* binding = entry.binding.get();
    // Replacing an entry frees its old binding, so a pointer from an earlier Get must not be kept
    // across a rebind.
    _entries.insert_or_assign(&r, std::move(entry));
    return binding;
}

void SkinCache::Sweep() {
    std::erase_if(_entries, [](const auto& kv) { return !kv.second.renderer; });
}

}  // namespace engine::backend
