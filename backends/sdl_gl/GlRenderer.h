// GlRenderer.h — executes a DrawList with OpenGL 3.3 core, into its own frame target (colour plus a
// depth-stencil buffer), which Present() copies to the window.
//
// A frame: the stencil is cleared; every camera's mask materials write the mask; then each camera pass
// clears what its flags say (never the stencil, and depth only once a later draw can read it) and draws
// its commands in order; the overlay UI comes last. Opaque meshes that differ only in placement, bones
// and colour are drawn together (see Look). GPU copies of meshes, skins and textures are made on first
// use and dropped once their source is gone. Needs a current GL context for its whole life.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "backends/sdl_gl/DrawList.h"
#include "backends/sdl_gl/TextureLibrary.h"

namespace engine::backend {

struct GraphicsDeviceInfo {
    std::string version;   // "OpenGL 4.5 (Core Profile) Mesa 22.3.6"
    std::string renderer;  // "llvmpipe (LLVM 15.0.6, 256 bits)"
    int stencilBits = 0;   // of the frame target
    bool supportsStencil = false;
};

class GlRenderer {
public:
    // Throws std::runtime_error when the context lacks what the renderer needs.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const DrawList& list, TextureLibrary& textures);
    // Copies the last frame to the default framebuffer of `width` x `height` pixels.
    void Present(int width, int height);

    // The last frame's pixels, RGBA8; x and y from the bottom-left; rows top first.
    std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height) const;
    glm::u8vec4 ReadPixel(int x, int y) const;
    glm::ivec2 FrameSize() const { return _size; }

    const GraphicsDeviceInfo& DeviceInfo() const { return _info; }
    // Draw calls issued by the last Render.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Program;
    struct GpuMesh;
    struct GpuSkin;
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t version = 0;
    };

    void EnsureTarget(glm::ivec2 size);
    void SyncTextures(TextureLibrary& textures);
    GpuMesh* MeshFor(const Mesh& mesh);
    unsigned SkinVao(const MeshDraw& draw, GpuMesh& mesh);
    // Mesh shader variants.
    static constexpr unsigned kSkinned = 1, kTextured = 2, kLit = 4, kOutline = 8, kPlaced = 16;
    static constexpr unsigned kModelAttribute = 5;  // the instance matrix, a column per attribute
    Program& MeshProgram(unsigned variant);
    // A skinned draw, or `instances` rigid ones from DrawList::instances at `firstInstance`.
    void DrawMesh(const DrawList& list, const CameraPass& pass, const MeshDraw& draw, int firstInstance,
                  int instances, bool maskOnly);
    void PointInstances(GpuMesh& mesh, int first);
    void SetScissor(const glm::ivec4& rect);
    void DrawQuads(const DrawList& list, const CameraPass& pass, const QuadBatch& batch);
    void ApplyStencil(const MaterialState& m);
    // The stencil test, the scissor it allows, blending and depth writes of a camera pass's draw.
    void ApplyTests(const MaterialState& m, const CameraPass& pass);
    void Use(Program& program, const CameraPass& pass);
    void BindTexture(int texture, unsigned sampler);
    void Sweep();

    // Software GL runs the vertex stage, and a set-up for each draw and each instance, on the calling
    // thread: a frame of many small meshes costs it far more as many draws than as a few long ones. So the
    // opaque draws of a run that share a look (shader variant, texture, stencil test) become one draw of
    // their triangles placed (and skinned) in world space here, with the material's colour and uv offset on
    // every vertex. Opaque draws are depth-tested and write no stencil, so their order within a run shows
    // only where two lie at the very same depth.
    struct Look {
        unsigned variant = 0;
        int texture = 0;
        CompareFunction stencilCompare = CompareFunction::Disabled;
        std::uint8_t stencilRef = 0;
        bool operator==(const Look&) const = default;
    };
    struct Merged {
        Look look;
        int material = 0;  // for its stencil test
        std::uint32_t firstIndex = 0, indexCount = 0;
    };
    struct PlacedVertex {
        glm::vec3 position, normal;
        glm::vec2 uv;
        glm::vec4 color;
    };
    // Fills the frame's placed geometry and what each command does: kOwnDraw, kInMerged, or a Merged index.
    void Merge(const DrawList& list);
    static bool Opaque(const DrawList& list, const DrawCommand& c);
    bool Mergeable(const DrawList& list, const DrawCommand& c);
    static Look LookOf(const MaterialState& m);
    struct Placer;
    // Writes a merged command's copies, and moves on past them.
    void Place(const DrawList& list, const DrawCommand& c, PlacedVertex*& vertices, std::uint32_t*& indices,
               std::uint32_t& base);
    void DrawMerged(const DrawList& list, const CameraPass& pass, const Merged& merged);
    static constexpr int kOwnDraw = -1, kInMerged = -2;

    std::array<std::unique_ptr<Program>, 32> _meshPrograms;
    std::unique_ptr<Program> _quadProgram;
    unsigned _instanceVbo = 0;
    unsigned _placedVao = 0, _placedVbo = 0, _placedIbo = 0;
    std::size_t _placedVertexCapacity = 0, _placedIndexCapacity = 0;  // bytes
    std::vector<int> _mergedCommands;  // in the order their copies are written
    static constexpr std::uint32_t kFlushTriangles = 4000;  // back faces too
    std::uint32_t _unflushedTriangles = 0;
    std::vector<Merged> _merged;
    std::vector<int> _commandDraws;  // per command of the list
    std::vector<std::pair<Look, int>> _runLooks;  // a run's looks, each with the command it first came in
    glm::ivec4 _scissor{-1};
    unsigned _fbo = 0, _colorBuffer = 0, _depthStencilBuffer = 0;
    glm::ivec2 _size{0};
    unsigned _quadVao = 0, _quadVbo = 0;
    unsigned _repeatSampler = 0, _clampSampler = 0;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> _meshes;
    std::map<std::pair<std::uint64_t, const Mesh*>, std::unique_ptr<GpuSkin>> _skins;  // binding, drawn mesh
    std::vector<GpuTexture> _textures;
    std::vector<unsigned> _textureIds;  // GL names by TextureLibrary index, for binding
    GraphicsDeviceInfo _info;
    long long _frame = 0;
    Program* _current = nullptr;
    unsigned _boundTexture = 0, _boundSampler = 0;
    int _drawCalls = 0;
};

}  // namespace engine::backend
