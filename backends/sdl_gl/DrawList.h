// DrawList.h — one frame's drawing as plain data: camera passes, each a sorted list of mesh draws and quad
// batches, plus the overlay UI. DrawListBuilder fills it from the runtime; GlRenderer only executes it, so
// everything the frame shows can be checked (and timed) without a GL context.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {
class Mesh;
}

namespace engine::backend {

class SkinBinding;

enum class ShaderKind : std::uint8_t {
    Lit,          // colour × texture, lit by the sun
    Unlit,        // colour × texture
    StencilMask,  // writes the mask, draws nothing
};

// What a material means to the GL renderer, read once per frame.
struct MaterialState {
    ShaderKind shader = ShaderKind::Lit;
    int queue = RenderQueue::Geometry;
    bool blend = false;       // alpha blending, no depth writes, sorted back to front
    bool additive = false;    // blended by adding colour × alpha to what is there: glows (particles)
    bool writesMask = false;  // written into the stencil before any camera draws
    CompareFunction stencilCompare = CompareFunction::Disabled;
    std::uint8_t stencilRef = 1;
    glm::vec4 color{1.0f};
    int texture = 0;  // TextureLibrary index; 0 is plain white
    glm::vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};  // scale xy, offset zw ("_BaseMap" / "_MainTex")
    float outlineWidth = 0.0f;                     // "_OutlineWidth": fraction of the view height
    glm::vec4 outlineColor{1.0f, 0.85f, 0.1f, 1.0f};
    float fillingValue = -1.0f;  // "_FillingValue" 0..1 of the height; below 0 off
    // The world heights of everything drawn with a filling material this frame: its parts fill as one.
    glm::vec2 fillRange{0.0f, -1.0f};
    float progress = 0.0f;       // "_Progress": 0 as drawn, 1 dimmed
    float scale = -1.0f;         // "_Scale": iris opening of a full-screen fade; below 0 off
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const SkinBinding* skin = nullptr;  // skinned: `boneCount` matrices from DrawList::bones at `firstBone`
    int firstBone = 0;
    int boneCount = 0;
    glm::mat4 model{1.0f};  // rigid: where the mesh is placed
    int instance = -1;      // rigid and writing the mask: its matrix in DrawList::instances, for the mask pass
    int material = 0;  // index into DrawList::materials
    int layer = 0;
};

// Textured, coloured triangles in world space (or screen pixels in the overlay pass): UI, sprites, particles.
struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;  // 0..1 in the batch's texture
    std::uint32_t color;  // RGBA8, straight alpha
};

struct QuadBatch {
    int firstVertex = 0;
    int vertexCount = 0;  // a multiple of 3
    int texture = 0;
    int material = -1;  // -1: the default UI material
    bool glyphs = false;  // the texture is the glyph atlas: coverage in red
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Mesh, Quads };
    // Queue, then sorting order (blended) or what is drawn (opaque), then distance (or hierarchy order for UI).
    std::uint64_t key = 0;
    std::uint32_t index = 0;  // a run of rigid meshes: its first draw
    Kind kind = Kind::Mesh;
    // Rigid meshes: the run's model matrices in DrawList::instances, one for each draw; 0 when skinned.
    int firstInstance = 0;
    int instanceCount = 0;
};

struct CameraPass {
    glm::ivec4 viewport{0};  // pixels from the bottom-left
    CameraClearFlags clear = CameraClearFlags::Nothing;
    glm::vec4 clearColor{0.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    int firstCommand = 0;
    int commandCount = 0;
    int firstMask = 0;  // mesh draws (indices into DrawList::masks) that write the stencil mask
    int maskCount = 0;
    // Pixels (x, y, width, height) outside which no stencil mask lies: what is drawn only inside the mask
    // is cut to it. Empty when the frame has no mask.
    glm::ivec4 maskScissor{0};
    bool overlay = false;  // screen-space overlay UI: pixels, no depth
};

struct DrawList {
    glm::ivec2 screen{0};
    std::vector<CameraPass> passes;  // in drawing order; the overlay pass last
    std::vector<DrawCommand> commands;
    std::vector<int> masks;
    std::vector<MeshDraw> meshes;
    std::vector<QuadBatch> batches;
    std::vector<QuadVertex> vertices;
    std::vector<MaterialState> materials;
    std::vector<glm::mat4> bones;
    std::vector<glm::mat4> instances;

    void Clear() {
        passes.clear();
        commands.clear();
        masks.clear();
        meshes.clear();
        batches.clear();
        vertices.clear();
        materials.clear();
        bones.clear();
        instances.clear();
    }
    std::size_t DrawCount() const { return commands.size(); }
};

inline std::uint32_t PackColor(glm::vec4 c) {
    const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<std::uint32_t>(v.r) | static_cast<std::uint32_t>(v.g) << 8 |
           static_cast<std::uint32_t>(v.b) << 16 | static_cast<std::uint32_t>(v.a) << 24;
}

}  // namespace engine::backend
