// DrawListBuilder.h — turns the runtime's rendering data into a DrawList, on the CPU, once per frame.
//
// Cameras draw in Camera::AllCameras() order, each in its pixel rect after its clear, seeing the layers of
// its culling mask: meshes, skinned meshes (see SkinCache.h), sprites, particles (each a camera-facing soft
// dot of its size and colour, one batch per system), and the canvases it renders (camera mode, world space). Screen-space overlay canvases draw last, over every camera.
// Inside a camera, draws sort by render queue, then opaque ones by what they draw (mesh and material, so
// that a run of them is drawn as one instanced command) and front to back, and blended ones back to front
// (sprites by sorting order first); canvases by sorting order, then hierarchy order.
//
// Materials are read by shader name and properties (see ShaderNames.h): "_Color", "_BaseMap"/"_MainTex"
// with offset and scale, "_StencilComp" and "_StencilRef", "_OutlineWidth", "_FillingValue", "_Progress" and
// "_Scale". Stencil-mask materials are drawn into the stencil before any camera draws, so their mask
// holds wherever their render queue puts them; the stencil is cleared once a frame.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <typeinfo>
#include <vector>

#include "backends/sdl_gl/DrawList.h"
#include "backends/sdl_gl/GlyphAtlas.h"
#include "backends/sdl_gl/PrimitiveLods.h"
#include "backends/sdl_gl/SkinCache.h"
#include "backends/sdl_gl/TextureLibrary.h"
#include "engine/render/Bounds.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Image;
class Material;
class Runtime;
class Scene;
class Sprite;
class Text;
class UiParticleEmitter;
}  // namespace engine

namespace engine::backend {

class DrawListBuilder {
public:
    DrawListBuilder();

    void Build(Runtime& runtime, DrawList& out);

    TextureLibrary& Textures() { return _textures; }
    GlyphAtlas& Glyphs() { return _glyphs; }

    // What the last Build saw.
    struct Stats {
        int renderers = 0;  // world renderers and particle systems on active objects
        int culled = 0;     // draws left out: outside the view, the culling mask or the stencil mask
        int graphics = 0;   // UI graphics drawn
    };
    const Stats& LastStats() const { return _stats; }

    // What a material means to the GL renderer (exposed for tests).
    MaterialState Resolve(const Material& material);

private:
    struct WorldItem {
        enum class Kind : std::uint8_t { Mesh, Skinned, Sprite, Particles };
        Kind kind;
        const Component* component;
        const glm::mat4* model = nullptr;  // where the mesh is placed
        const Mesh* mesh = nullptr;
        const SkinBinding* skin = nullptr;
        int firstBone = 0;
        int layer = 0;
        int sortingOrder = 0;
        int firstMaterial = 0;  // into _itemMaterials
        int materialCount = 0;
        int batch = -1;  // sprites: their quad batch
        int firstLook = 0;  // particles: theirs in _looks
        int lookCount = 0;
        Bounds bounds;  // what the level of detail is chosen by
        // Multi-bone skins: the box round `reachOf`'s vertices as the bones place them, for culling only.
        const Mesh* reachOf = nullptr;
        Bounds reach;
    };
    // A run of UI batches drawn together: one root canvas, or a nested canvas that overrides sorting.
    struct UiGroup {
        const Canvas* root = nullptr;
        int sortingOrder = 0;
        int layer = 0;
    };
    struct UiBatchRef {
        int batch;
        int group;
        std::uint32_t sequence;
    };

    // What a component is to the builder. Learned once per dynamic type: comparing type_info objects
    // compares their names, and every component of every object is asked each frame. Mesh to Particles are
    // the world's renderers.
    enum class Role : std::uint8_t { None, MeshFilter, Mesh, Skinned, Sprite, Particles, Canvas, CanvasGroup, UiParticles, Graphic };
    Role RoleOf(const Component& component);
    static Role LearnRole(const std::type_info& type, const Component& component);

    // The world's renderers in hierarchy order, whether drawn this frame or not (inactive, disabled), found
    // again only when the hierarchy may have changed: another runtime, its structure version moved (objects
    // and components come, go or move), a scene loaded or unloaded. A runtime made where the last one stood
    // can count the same version, but the renderer held first has died with the old one.
    void FindRenderers(Runtime& runtime);
    void CollectRenderers(GameObject& object);
    void AddWorldItem(GameObject& object, const Component& component, Role role, DrawList& out);
    void FindMasks(const std::vector<Camera*>& cameras, DrawList& out);
    void AddMaskQuad(const Mesh& mesh, const glm::mat4& toClip, glm::ivec4 viewport);
    // Whether the stencil test rejects every pixel of a draw of `bounds` with material `m`: drawn only inside
    // the masks and lying outside them all, or drawn only outside them and lying wholly under one.
    bool MaskHides(const MaterialState& m, const CameraPass& pass, const Bounds& bounds) const;
    void AddCameraPass(const Camera& camera, DrawList& out);
    // Whether `item` is culled by the box round the vertices its bones move, not by its bounds: a skin on
    // more than one bone, without an outline (which reaches past its vertices on screen).
    bool CulledByReach(const WorldItem& item, const DrawList& out) const;
    // That box, for `item` drawn as `drawn`.
    const Bounds& Reach(WorldItem& item, const Mesh* drawn);
    void AddParticles(const WorldItem& item, const CameraPass& pass, float distance, DrawList& out);
    void BuildCanvases(Runtime& runtime, DrawList& out);
    void WalkUi(GameObject& object, float alpha, int group, float rasterScale, DrawList& out);
    void EmitGraphic(Graphic& graphic, float alpha, int group, float rasterScale, DrawList& out);
    void EmitImage(const Image& image, const RectTransform& rect, glm::vec4 color, int batch, DrawList& out);
    void EmitText(const Text& text, const RectTransform& rect, glm::vec4 tint, float alpha, float rasterScale,
                  int group, int material, DrawList& out);
    void EmitUiParticles(const UiParticleEmitter& emitter, float alpha, int group, DrawList& out);
    // The batch to append to: the last one when it is in the same group with the same look, else a new one.
    int UiBatch(int group, int texture, int material, bool glyphs, DrawList& out);
    int MaterialIndex(const Material* material, DrawList& out);
    int SpriteTexture(const Sprite* sprite, glm::vec4& uvRect);
    std::uint64_t Key(const MaterialState& m, int sortingOrder, float distance, float far,
                      std::uint32_t group = 0x8000) const;
    // Opaque draws of the same mesh and material sort together (a number per pair, made this frame) ...
    std::uint32_t Group(const Mesh* mesh, int material);
    // ... and a pass's run of them becomes one instanced command.
    void MergeInstances(CameraPass& pass, DrawList& out);

    TextureLibrary _textures;
    GlyphAtlas _glyphs{_textures};
    SkinCache _skins;
    PrimitiveLods _lods;
    glm::vec4 _maskRect{0.0f};  // pixels covered by this frame's stencil masks (min x, min y, max x, max y)
    bool _anyMask = false;
    // Flat four-cornered masks as they lie on screen (corners in order round the edge, pixels), inside their
    // camera's viewport: what lies wholly inside one is the mask's alone. Empty when masks of different
    // references could overwrite each other.
    struct MaskQuad {
        std::array<glm::vec2, 4> corners;
        glm::vec4 viewport;  // min x, min y, max x, max y
    };
    std::vector<MaskQuad> _maskQuads;
    std::uint8_t _maskRef = 0;
    std::filesystem::path _assetsRoot;
    Stats _stats;
    long long _frames = 0;

    struct FoundRenderer {
        GameObject* object;
        const Component* component;
        Role role;
    };
    std::vector<FoundRenderer> _renderers;
    struct Found {
        const Runtime* runtime = nullptr;
        std::uint64_t structure = 0;
        std::vector<std::pair<const Scene*, bool>> scenes;  // loaded or not, in the runtime's order
        Ref<Component> first;
    } _found;

    std::vector<WorldItem> _world;
    std::vector<const Material*> _itemMaterials;
    std::vector<int> _itemMaterialIndex;  // each one's in DrawList::materials, found once a frame
    std::vector<ParticleLook> _looks;  // every particle system's, read once a frame for all cameras
    // Numbers given out this frame, by key: emptied each frame without freeing anything (or kept, when
    // never emptied).
    class FrameTable {
    public:
        void Clear() { ++_frame, _size = 0; }
        // The value of `key` this frame; when `added`, it was not there and its value is 0.
        int& At(std::uint64_t key, bool& added);
        std::size_t Size() const { return _size; }

    private:
        struct Slot {
            std::uint64_t key = 0, frame = 0;
            int value = 0;
        };
        void Grow();
        std::vector<Slot> _slots = std::vector<Slot>(64);  // open addressing, half full at most
        std::uint64_t _frame = 1;
        std::size_t _size = 0;
    };
    FrameTable _roles;          // by type_info address, never emptied: a type's role stays
    FrameTable _materialIndex;  // by material address
    FrameTable _groups;         // by mesh and material
    int _defaultMesh = 0, _defaultUi = 0;  // materials for renderers without one, and for UI and sprites
    int _additiveParticles = 0;            // particles that glow; the others draw with _defaultUi
    std::vector<UiGroup> _uiGroups;
    std::vector<UiBatchRef> _uiBatches;
    std::uint32_t _uiSequence = 0;
    std::vector<const Canvas*> _canvases;
};

}  // namespace engine::backend
