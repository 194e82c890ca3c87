/*
 * Turns the runtime's scenes and canvases into one frame's DrawList. Build gathers the active
 * renderers into _world, turns the canvases into quad batches, finds what the stencil masks cover,
 * and then makes one pass per camera, followed by a pass for overlay UI. Each pass culls, adds
 * commands with 64-bit sort keys and sorts them; camera passes also merge neighbouring draws of
 * one rigid mesh. The steps share per-frame members and refer to each other by index into the
 * output vectors, because those vectors move as they grow. Their order matters: materials must be
 * resolved and UI batches made before a camera pass reads them.
 */
#include "backends/sdl_gl/DrawListBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "backends/sdl_gl/ShaderNames.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "engine/ui/UiRegistry.h"

namespace engine::backend {

namespace {

// Stands in for a skybox: a camera that clears to one is cleared to this flat colour.
constexpr glm::vec4 kSkyColor{0.53f, 0.70f, 0.88f, 1.0f};

// The six planes of a view-projection matrix, pointing inwards.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm stores columns, so m[c][r] picks column c, row r, and these four are the rows. A point
    // is in view when -w <= x <= w, and likewise for y and z; each inequality gives one plane as
    // the sum or difference of two rows.
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<glm::vec4, 6> p{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Scaled to a unit normal, so that a dot product with the plane is a distance in world units,
    // which Visible compares with a radius.
    for (auto& plane : p) plane /= glm::length(glm::vec3(plane));
    return p;
}

// Tests the sphere around the box, so a box just outside may pass but one that reaches into view
// is not dropped. With extents (3, 4, 0) the radius is 5: a centre 4 units behind a plane is kept,
// one 6 units behind is culled.
bool Visible(const std::array<glm::vec4, 6>& planes, const Bounds& b) {
    const float radius = glm::length(b.extents);
    for (const auto& p : planes)
        if (glm::dot(glm::vec3(p), b.center) + p.w < -radius) return false;
    return true;
}

// The pixel rectangle (min x, min y, max x, max y) a box covers; the whole viewport when it reaches behind
// the camera.
glm::vec4 PixelBox(const glm::mat4& viewProjection, glm::ivec4 viewport, const Bounds& b) {
    const glm::vec4 whole(viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w);
    // A corner's clip position is (m0 x + m1 y) + (m2 z + m3), as glm multiplies: its terms are shared.
    const glm::mat4& m = viewProjection;
    const glm::vec3 low = b.center - b.extents, high = b.center + b.extents;
#if defined(__SSE2__)
    // glm's operations lane by lane, in its order, so the box is the same to the bit.
    const __m128 m0 = _mm_loadu_ps(&m[0][0]), m1 = _mm_loadu_ps(&m[1][0]), m2 = _mm_loadu_ps(&m[2][0]), m3 = _mm_loadu_ps(&m[3][0]);
    const __m128 xs[2] = {_mm_mul_ps(m0, _mm_set1_ps(low.x)), _mm_mul_ps(m0, _mm_set1_ps(high.x))};
    const __m128 ys[2] = {_mm_mul_ps(m1, _mm_set1_ps(low.y)), _mm_mul_ps(m1, _mm_set1_ps(high.y))};
    const __m128 zs[2] = {_mm_add_ps(_mm_mul_ps(m2, _mm_set1_ps(low.z)), m3), _mm_add_ps(_mm_mul_ps(m2, _mm_set1_ps(high.z)), m3)};
    const __m128 origin = _mm_setr_ps(whole.x, whole.y, 0, 0), size = _mm_setr_ps(viewport.z, viewport.w, 0, 0);
    const __m128 half = _mm_set1_ps(0.5f);
    __m128 lo = _mm_set1_ps(1e30f), hi = _mm_set1_ps(-1e30f);
    // The three bits of i choose the low or high side on x, y and z. For i = 5, binary 101, that
    // is high x, low y, high z.
    for (int i = 0; i < 8; ++i) {
        const __m128 clip = _mm_add_ps(_mm_add_ps(xs[i & 1], ys[(i >> 1) & 1]), zs[(i >> 2) & 1]);
        const __m128 w = _mm_shuffle_ps(clip, clip, _MM_SHUFFLE(3, 3, 3, 3));
        // At or behind the eye the division by w would blow up or mirror the corner, so the box
        // counts as covering the whole viewport.
        if (_mm_cvtss_f32(w) <= 1e-4f) return whole;
        // From -1..1 to pixels: 0 in a viewport 540 wide that starts at 0 becomes (0 * 0.5 + 0.5)
        // * 540 = 270.
        const __m128 px = _mm_add_ps(origin, _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_div_ps(clip, w), half), half), size));
        lo = _mm_min_ps(px, lo), hi = _mm_max_ps(px, hi);  // as glm::min and glm::max choose
    }
    alignas(16) float l[4], h[4];
    _mm_store_ps(l, lo);
    _mm_store_ps(h, hi);
    return {l[0], l[1], h[0], h[1]};
#else
    const std::array<glm::vec4, 2> xs{m[0] * low.x, m[0] * high.x}, ys{m[1] * low.y, m[1] * high.y};
    const std::array<glm::vec4, 2> zs{m[2] * low.z + m[3], m[2] * high.z + m[3]};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 clip = (xs[i & 1] + ys[(i >> 1) & 1]) + zs[(i >> 2) & 1];
        // Same rule as in the SSE2 branch. The two branches must stay in step, or culling would
        // differ between builds.
        if (clip.w <= 1e-4f) return whole;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 px = glm::vec2(whole) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w);
        lo = glm::min(lo, px), hi = glm::max(hi, px);
    }
    return {lo, hi};
#endif
}

// Both are (min x, min y, max x, max y). Touching edges count as an overlap, so a box that just
// meets the mask is kept.
bool Overlaps(glm::vec4 a, glm::vec4 b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

// Numbers may be stored as float or int; a property of another kind, such as a colour or a
// texture, reads as 0.
float PropertyNumber(const MaterialProperty& p) {
    if (auto* f = std::get_if<float>(&p.value)) return *f;
    if (auto* i = std::get_if<int>(&p.value)) return static_cast<float>(*i);
    return 0.0f;
}

// Adds two triangles, a-b-c and a-c-d, for the rectangle p0..p1 in the z = 0 plane of m. uv0
// belongs to p0 and uv1 to p1, so a caller mirrors the picture by swapping uv values and leaves
// the corners alone.
void PushQuad(DrawList& out, const glm::mat4& m, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1,
              std::uint32_t color) {
    const glm::vec3 a(m * glm::vec4(p0.x, p0.y, 0, 1)), b(m * glm::vec4(p1.x, p0.y, 0, 1));
    const glm::vec3 c(m * glm::vec4(p1.x, p1.y, 0, 1)), d(m * glm::vec4(p0.x, p1.y, 0, 1));
    out.vertices.insert(out.vertices.end(), {{a, uv0, color},
                                             {b, {uv1.x, uv0.y}, color},
                                             {c, uv1, color},
                                             {a, uv0, color},
                                             {c, uv1, color},
                                             {d, {uv0.x, uv1.y}, color}});
}

// A rectangle in a graphic's local space with the uv rectangle it shows.
struct UvRect {
    // uvMin is the uv at the corner min, not the smaller number: sprites have their larger v at
    // the bottom edge.
    glm::vec2 min, max, uvMin, uvMax;
    glm::vec2 UvAt(glm::vec2 p) const {
        const glm::vec2 size = max - min;
        // A side of zero length gives 0 rather than a division by zero. With x from 10 to 30 and u
        // from 0 to 0.5, the point x = 15 is a quarter of the way along and gets u = 0.125.
        const glm::vec2 f((size.x != 0 ? (p.x - min.x) / size.x : 0), (size.y != 0 ? (p.y - min.y) / size.y : 0));
        return glm::mix(uvMin, uvMax, f);
    }
};

// Cuts `hole` out of `r`: up to four rectangles around it.
void Subtract(const UvRect& r, glm::vec2 hmin, glm::vec2 hmax, std::vector<UvRect>& out) {
    // The hole is first cut down to r; if nothing of it is left, r passes through whole. A hole
    // (4,4)-(6,6) in (0,0)-(10,10) leaves 10x4 below, 10x4 above, and 4x2 on each side: 96 of the
    // 100 units, with no overlap that would blend twice.
    hmin = glm::max(hmin, r.min);
    hmax = glm::min(hmax, r.max);
    if (hmin.x >= hmax.x || hmin.y >= hmax.y) {
        out.push_back(r);
        return;
    }
    auto piece = [&](glm::vec2 a, glm::vec2 b) {
        // Pieces without width or height are dropped, so a hole that covers r leaves nothing. The
        // uv values are taken from r, so the picture does not shift.
        if (b.x > a.x && b.y > a.y) out.push_back({a, b, r.UvAt(a), r.UvAt(b)});
    };
    piece(r.min, {r.max.x, hmin.y});           // below
    piece({r.min.x, hmax.y}, r.max);           // above
    piece({r.min.x, hmin.y}, {hmin.x, hmax.y});  // left
    piece({hmax.x, hmin.y}, {r.max.x, hmax.y});  // right
}

}  // namespace

DrawListBuilder::DrawListBuilder() = default;

// The shader name sets the starting state and the material's properties then adjust it. The result
// is a copy for this frame; MaterialIndex calls this once per material and frame.
MaterialState DrawListBuilder::Resolve(const Material& material) {
    MaterialState s;
    const std::string& shader = material.Shader();
    if (shader == shader_names::kStencilMask) {
        s.shader = ShaderKind::StencilMask;
        s.writesMask = true;
    } else if (shader == shader_names::kScannerScreen) {
        s.shader = ShaderKind::Unlit;
        s.writesMask = true;
    } else if (shader == shader_names::kOuterSkin) {
        // Drawn where the stencil differs from the reference, which hides it behind a mask. A
        // "_StencilComp" property can still change the comparison.
        s.stencilCompare = CompareFunction::NotEqual;
    } else if (shader_names::IsUnlit(shader)) {
        s.shader = ShaderKind::Unlit;
    }
    s.queue = material.GetRenderQueue();
    std::string_view texture;
    for (const auto& [name, p] : material.Properties()) {
        if (name == "_Color" || name == "_BaseColor") {
            if (auto* c = std::get_if<glm::vec4>(&p.value)) s.color = *c;
        } else if (name == "_BaseMap" || name == "_MainTex") {
            // "_BaseMap" wins over "_MainTex" in whichever order the two come: it may replace a
            // name already taken, while "_MainTex" only fills an empty one. Scale and offset come
            // from the same property as the name.
            if (auto* t = std::get_if<MaterialTexture>(&p.value); t && (texture.empty() || name == "_BaseMap")) {
                texture = t->texture;
                s.uvTransform = glm::vec4(t->scale, t->offset);
            }
        } else if (name == "_StencilComp") {
            // The clamp comes before the cast, so a stray number cannot yield a comparison outside
            // 0..8.
            s.stencilCompare = static_cast<CompareFunction>(std::clamp(static_cast<int>(PropertyNumber(p)), 0, 8));
        } else if (name == "_StencilRef" || name == "_Stencil") {
            s.stencilRef = static_cast<std::uint8_t>(std::clamp(static_cast<int>(PropertyNumber(p)), 0, 255));
        } else if (name == "_StencilWrite") {
            // Can add mask writing but not take it away: a mask shader with the value 0 here still
            // writes.
            s.writesMask = s.writesMask || PropertyNumber(p) != 0.0f;
        } else if (name == "_OutlineWidth") {
            s.outlineWidth = std::max(0.0f, PropertyNumber(p));
        } else if (name == "_OutlineColor") {
            if (auto* c = std::get_if<glm::vec4>(&p.value)) s.outlineColor = *c;
        } else if (name == "_FillingValue") {
            // Below 0 means off, so the clamp also switches filling on as soon as the property
            // exists: even -3 becomes 0, an empty fill. "_Scale" below works the same way.
            s.fillingValue = std::clamp(PropertyNumber(p), 0.0f, 1.0f);
        } else if (name == "_Progress") {
            s.progress = std::clamp(PropertyNumber(p), 0.0f, 1.0f);
        } else if (name == "_Scale") {
            s.scale = std::max(0.0f, PropertyNumber(p));
        }
    }
    s.texture = _textures.Find(texture, _assetsRoot);
    // An opaque queue with alpha 0.5 blends too. It keeps its own queue, so among blended things
    // it may still be drawn before those of a later queue.
    s.blend = s.queue > 2500 || s.color.a < 0.999f;
    return s;
}

// Gives the material's place in out.materials and resolves it on first use in the frame. A null
// material gets the plain grey one, which suits meshes; UI and sprite code test for null
// themselves and use the UI default.
int DrawListBuilder::MaterialIndex(const Material* material, DrawList& out) {
    if (!material) return _defaultMesh;
    bool added = false;
    int& index = _materialIndex.At(reinterpret_cast<std::uintptr_t>(material), added);
    if (added) {
        // The reference into the table is still good here, as no other key is added between At and
        // this write.
        index = static_cast<int>(out.materials.size());
        out.materials.push_back(Resolve(*material));
    }
    return index;
}

// Returns the texture and sets uvRect to (u, v) at the rectangle's lower left corner followed by
// (u, v) at its upper right. Without a sprite it is plain white over the full range.
int DrawListBuilder::SpriteTexture(const Sprite* sprite, glm::vec4& uvRect) {
    uvRect = {0, 0, 1, 1};
    if (!sprite) return TextureLibrary::kWhite;
    const int texture = _textures.Find(sprite->Texture(), _assetsRoot);
    const TextureImage& image = _textures.Image(texture);
    const glm::vec4 r = sprite->Rect();
    if (texture != TextureLibrary::kWhite && r.z > 0 && r.w > 0) {
        // Sprite rects count rows from the bottom; our images are stored top row first.
        const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
        // For a 256x128 image and the rect (64, 32, 64, 32), u runs from 0.25 to 0.5 and v from 1
        // - 32/128 = 0.75 at the bottom to 1 - 64/128 = 0.5 at the top.
        uvRect = {r.x / w, 1.0f - r.y / h, (r.x + r.z) / w, 1.0f - (r.y + r.w) / h};
    } else {
        // The whole image, with v = 1 at the bottom because the top row is stored first.
        uvRect = {0, 1, 1, 0};
    }
    return texture;
}

// Packs the drawing order into one number: queue in bits 48-63, sorting order or group in bits
// 32-47, depth in bits 8-31. A plain integer comparison then sorts by queue first and by depth
// last.
std::uint64_t DrawListBuilder::Key(const MaterialState& m, int sortingOrder, float distance, float far,
                                   std::uint32_t group) const {
    const std::uint64_t queue = static_cast<std::uint64_t>(std::clamp(m.queue, 0, 0xFFFF));
    // The shift keeps negative orders below zero ones in an unsigned field: -1 becomes 0x7FFF and
    // 0 becomes 0x8000. Orders beyond 16 bits are held at the ends.
    const std::uint64_t order = static_cast<std::uint64_t>(std::clamp(sortingOrder + 0x8000, 0, 0xFFFF));
    // The depth is a share of the far distance, held to 0..1, so things behind the eye sort as
    // nearest and things past the far plane as farthest.
    const float f = std::clamp(distance / std::max(far, 1e-3f), 0.0f, 1.0f);
    std::uint64_t depth = static_cast<std::uint64_t>(f * 16777215.0f);
    // At half the far distance the depth is 8388607, turned into 8388608; at the far plane it
    // turns into 0 and is drawn first.
    if (m.blend) depth = 16777215u - depth;  // back to front
    // Opaque draws put the group above the depth, so copies of one mesh and material become
    // neighbours, which MergeInstances needs. Groups past 0xFFFF share the last number, which
    // costs merging but not correctness.
    return queue << 48 | (m.blend ? order : std::min<std::uint64_t>(group, 0xFFFF)) << 32 | depth << 8;
}

// Numbers each pair of mesh and material in the order the frame first meets it: 0, 1, 2 and so on.
// The number only steers sorting; MergeInstances compares mesh and material itself before it joins
// two draws.
std::uint32_t DrawListBuilder::Group(const Mesh* mesh, int material) {
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(mesh) ^ static_cast<std::uint64_t>(material) << 48;
    bool added = false;
    int& group = _groups.At(key, added);
    // Size already counts the key just added, hence the minus one.
    if (added) group = static_cast<int>(_groups.Size()) - 1;
    return static_cast<std::uint32_t>(group);
}

// Finds the value for key, or adds it with value 0 and sets added. Slots are probed one after
// another, and a slot stamped with another frame counts as free. The returned reference holds
// until the next call, which may grow the table.
int& DrawListBuilder::FrameTable::At(std::uint64_t key, bool& added) {
    // Keeps at least half of the slots free, so the probing below is sure to meet a free slot and
    // stop. With 8 slots and 4 in use, the next call doubles the table first, even if its key is
    // already there.
    if (2 * (_size + 1) > _slots.size()) Grow();
    // Works as a remainder only for a power-of-two slot count, which doubling keeps.
    const std::size_t mask = _slots.size() - 1;
    // Aligned pointers share their low bits, so the key is multiplied to spread it and the start
    // slot is taken from the upper half of the product.
    for (std::size_t i = (key * 0x9E3779B97F4A7C15ull >> 32) & mask;; i = (i + 1) & mask) {
        Slot& slot = _slots[i];
        if (slot.frame != _frame) {
            slot = {key, _frame, 0};
            ++_size;
            added = true;
            return slot.value;
        }
        if (slot.key == key) {
            added = false;
            return slot.value;
        }
    }
}

// Doubles the table and puts back the entries of the current frame. After the swap, old holds the
// former slots and _slots the empty new ones.
void DrawListBuilder::FrameTable::Grow() {
    std::vector<Slot> old(_slots.size() * 2);
    old.swap(_slots);
    _size = 0;
    bool added = false;
    // At does not grow again from here: at most half of the old slots were in use, which is a
    // quarter of the new ones. Entries of earlier frames are left behind.
    for (const Slot& slot : old)
        if (slot.frame == _frame) At(slot.key, added) = slot.value;
}

// Rebuilds out from scratch; nothing in it carries over from the last frame. Items in _world hold
// pointers into the scene, so the scene must not change until this returns.
void DrawListBuilder::Build(Runtime& runtime, DrawList& out) {
    out.Clear();
    _stats = {};
    _world.clear();
    _itemMaterials.clear();
    _looks.clear();
    _materialIndex.Clear();
    _groups.Clear();
    _glyphs.BeginFrame();
    if (++_frames % 240 == 0) _skins.Sweep();
    const AssetDatabase* assets = runtime.FindModule<AssetDatabase>();
    _assetsRoot = assets ? assets->RootFolder() : AssetDatabase::ShippedFolder();

    const ScreenState& screen = runtime.GetScreen();
    out.screen = {screen.width, screen.height};

    // Three built-in materials come first, at indices 0, 1 and 2 of the cleared list: grey for
    // meshes without a material, blended for UI, and additive for glowing particles.
    MaterialState fallback;
    fallback.color = glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
    _defaultMesh = static_cast<int>(out.materials.size());
    out.materials.push_back(fallback);
    MaterialState ui;
    ui.shader = ShaderKind::Unlit;
    ui.queue = RenderQueue::Transparent;
    ui.blend = true;
    _defaultUi = static_cast<int>(out.materials.size());
    out.materials.push_back(ui);
    ui.additive = true;
    _additiveParticles = static_cast<int>(out.materials.size());
    out.materials.push_back(ui);

    // The list of renderers may be reused from the last frame, so whether each one is active and
    // enabled is tested afresh in the loop.
    FindRenderers(runtime);
    for (const FoundRenderer& r : _renderers)
        if (r.object->ActiveInHierarchy() && r.component->IsEnabled() && !r.component->IsDestroyPending())
            AddWorldItem(*r.object, *r.component, r.role, out);

    // Canvases come before the cameras because each camera pass adds commands for the UI batches
    // made here.
    BuildCanvases(runtime, out);
    const std::vector<Camera*> cameras = Camera::AllCameras();
    // Also fills _itemMaterialIndex, which the camera passes read, so it must run after the last
    // AddWorldItem and before the first pass.
    FindMasks(cameras, out);
    for (const Camera* camera : cameras) AddCameraPass(*camera, out);

    // The overlay canvases, over every camera.
    bool anyOverlay = false;
    // Looks at batches rather than canvases, so an overlay canvas that drew nothing adds no pass.
    for (const auto& ref : _uiBatches)
        if (_uiGroups[static_cast<std::size_t>(ref.group)].root->IsOverlay()) anyOverlay = true;
    if (anyOverlay) {
        CameraPass pass;
        pass.overlay = true;
        pass.viewport = {0, 0, screen.width, screen.height};
        // One unit is one pixel, with the origin at the bottom left. The deep z range keeps tilted
        // or shifted UI from being clipped.
        pass.viewProjection = glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f,
                                         static_cast<float>(screen.height), -100000.0f, 100000.0f);
        pass.firstCommand = static_cast<int>(out.commands.size());
        for (const auto& ref : _uiBatches) {
            const UiGroup& g = _uiGroups[static_cast<std::size_t>(ref.group)];
            if (!g.root->IsOverlay()) continue;
            // The sorting order stands above the sequence number, so a canvas of a higher order
            // covers a lower one, and within one order the hierarchy decides. Each batch has its
            // own sequence number, so two keys cannot tie in the sort below.
            const std::uint64_t order = static_cast<std::uint64_t>(std::clamp(g.sortingOrder + 0x8000, 0, 0xFFFF));
            out.commands.push_back({order << 32 | ref.sequence, static_cast<std::uint32_t>(ref.batch),
                                    DrawCommand::Kind::Quads});
        }
        pass.commandCount = static_cast<int>(out.commands.size()) - pass.firstCommand;
        std::sort(out.commands.begin() + pass.firstCommand, out.commands.end(),
                  [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; });
        out.passes.push_back(pass);
    }
}

// Looks up the role by the address of the type's type_info, so the type tests in LearnRole run
// once per type rather than once per component and frame. Build does not clear this table, since a
// type's role does not change.
DrawListBuilder::Role DrawListBuilder::RoleOf(const Component& component) {
    const std::type_info& type = typeid(component);
    bool added = false;
    int& role = _roles.At(reinterpret_cast<std::uintptr_t>(&type), added);
    if (added) role = static_cast<int>(LearnRole(type, component));
    return static_cast<Role>(role);
}

DrawListBuilder::Role DrawListBuilder::LearnRole(const std::type_info& type, const Component& component) {
    if (type == typeid(MeshFilter)) return Role::MeshFilter;  // these are final: an exact match is enough
    if (type == typeid(MeshRenderer)) return Role::Mesh;
    if (type == typeid(SkinnedMeshRenderer)) return Role::Skinned;
    if (type == typeid(SpriteRenderer)) return Role::Sprite;
    if (type == typeid(ParticleSystem)) return Role::Particles;
    if (type == typeid(Canvas)) return Role::Canvas;
    if (type == typeid(CanvasGroup)) return Role::CanvasGroup;
    if (type == typeid(UiParticleEmitter)) return Role::UiParticles;
    // Graphic has derived types, such as Image and Text, so an exact match would miss them.
    if (dynamic_cast<const Graphic*>(&component)) return Role::Graphic;
    return Role::None;
}

// Keeps the list from the last frame while the runtime, its structure version and its scenes are
// the same, and walks the scenes again otherwise. An empty list does not count as found, so it is
// looked for again each frame.
void DrawListBuilder::FindRenderers(Runtime& runtime) {
    bool same = &runtime == _found.runtime && runtime.StructureVersion() == _found.structure &&
                runtime.Scenes().size() == _found.scenes.size() && !_renderers.empty() && _found.first;
    // The loaded flag is compared as well, so a scene that finishes loading brings a new walk even
    // when the set of scenes is the same.
    for (std::size_t i = 0; same && i < _found.scenes.size(); ++i)
        same = _found.scenes[i] == std::pair<const Scene*, bool>(runtime.Scenes()[i].get(), runtime.Scenes()[i]->IsLoaded());
    if (same) return;
    _renderers.clear();
    _found = {&runtime, runtime.StructureVersion(), {}, {}};
    for (const auto& scene : runtime.Scenes()) {
        _found.scenes.emplace_back(scene.get(), scene->IsLoaded());
        if (scene->IsLoaded())
            for (const auto& root : scene->RootObjects()) CollectRenderers(*root);
    }
    // Remembers the first component found; the list is reused only while this reference still
    // holds.
    if (!_renderers.empty()) _found.first = Ref<Component>(const_cast<Component*>(_renderers.front().component));
}

// Walks the object and its children, parents first. Inactive objects are collected too, because
// switching one on need not bring a new walk.
void DrawListBuilder::CollectRenderers(GameObject& object) {
    const Component* transform = &object.GetTransform();  // never drawn itself
    for (const auto& c : object.Components()) {
        if (c.get() == transform) continue;
        const Role role = RoleOf(*c);
        // A range test that relies on the order of the Role values: those between Mesh and
        // Particles are world renderers. A new role placed between them would be collected here.
        if (role >= Role::Mesh && role <= Role::Particles) _renderers.push_back({&object, c.get(), role});
    }
    for (const auto& child : object.Children()) CollectRenderers(*child);
}

// Describes one renderer for this frame, or leaves no trace of it when it has nothing to draw. The
// item reference stays good because nothing else is added to _world during the call.
void DrawListBuilder::AddWorldItem(GameObject& object, const Component& component, Role role, DrawList& out) {
    WorldItem& item = _world.emplace_back();  // taken back below when there is nothing to draw
    item.component = &component;
    item.layer = object.Layer();
    // A pointer to the transform's own matrix, not a copy, so it must stay unchanged until the
    // camera passes are built.
    item.model = &object.GetTransform().LocalToWorldMatrix();
    const glm::mat4& world = *item.model;
    if (role == Role::Mesh) {
        const MeshFilter* filter = nullptr;  // the last one
        for (const auto& c : object.Components())
            if (RoleOf(*c) == Role::MeshFilter) filter = static_cast<const MeshFilter*>(c.get());
        const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
        if (!mesh || mesh->TriangleCount() == 0) return _world.pop_back();
        item.kind = WorldItem::Kind::Mesh;
        item.mesh = mesh;
        item.bounds = mesh->bounds().Transformed(world);
    } else if (role == Role::Skinned) {
        const auto& skinned = static_cast<const SkinnedMeshRenderer&>(component);
        const Mesh* mesh = skinned.sharedMesh();
        if (!mesh || mesh->TriangleCount() == 0) return _world.pop_back();
        item.kind = WorldItem::Kind::Skinned;
        item.mesh = mesh;
        if (const Transform* root = skinned.RootBone()) item.model = &root->LocalToWorldMatrix();  // places the mesh
        item.skin = _skins.Get(skinned);
        item.bounds = skinned.bounds();
        if (item.skin) {
            // Taken before the matrices are appended, as all skins share out.bones.
            item.firstBone = static_cast<int>(out.bones.size());
            item.skin->AppendBoneMatrices(skinned, out.bones);
            if (item.skin->BoneCount() == 1) {
                // On one bone the mesh moves whole: its own box, where the bone puts it. A looser box
                // would draw it finer (and cull it later) than the same part on a mesh renderer.
                item.bounds = mesh->bounds().Transformed(out.bones[static_cast<std::size_t>(item.firstBone)]);
            } else {
                // The bones move the mesh out of its bind-time box; their own spread bounds it well enough.
                for (const auto& bone : skinned.Bones()) item.bounds.Encapsulate(bone->Position());
                // Bone positions are joints, not the skin around them, so the box gets half a unit
                // more on each side.
                item.bounds.extents += glm::vec3(0.5f);
            }
        }
    } else if (role == Role::Sprite) {
        const auto& sprite = static_cast<const SpriteRenderer&>(component);
        if (!sprite.GetSprite()) return _world.pop_back();
        item.kind = WorldItem::Kind::Sprite;
        item.bounds = sprite.bounds();
        item.sortingOrder = sprite.SortingOrder();
    } else {
        const auto& particles = static_cast<const ParticleSystem&>(component);
        if (particles.ParticleCount() == 0) return _world.pop_back();
        item.kind = WorldItem::Kind::Particles;
        // All systems share _looks, and each item remembers its own stretch of it.
        item.firstLook = static_cast<int>(_looks.size());
        particles.AppendLooks(_looks);
        item.lookCount = static_cast<int>(_looks.size()) - item.firstLook;
        glm::vec3 lo(1e30f), hi(-1e30f);
        float size = 0.0f;
        for (int i = item.firstLook; i < item.firstLook + item.lookCount; ++i) {
            const ParticleLook& look = _looks[static_cast<std::size_t>(i)];
            lo = glm::min(lo, look.position), hi = glm::max(hi, look.position);
            size = std::max(size, look.size);
        }
        // The box around the particle centres, widened by half of the largest size. Centres at x =
        // 0 and x = 4 with a largest size of 1 give a centre of 2 and an extent of 2.5.
        item.bounds = Bounds((lo + hi) * 0.5f, (hi - lo) * 0.5f + glm::vec3(size * 0.5f));
    }
    // Particles are left out because AddParticles picks one of the built-in materials for them.
    if (item.kind != WorldItem::Kind::Particles) {
        const auto& renderer = static_cast<const Renderer&>(component);
        item.sortingOrder = renderer.SortingOrder();
        item.firstMaterial = static_cast<int>(_itemMaterials.size());
        if (renderer.MaterialCount() == 1) {
            _itemMaterials.push_back(renderer.sharedMaterial());
        } else {
            for (const Material* m : renderer.sharedMaterials()) _itemMaterials.push_back(m);
        }
        item.materialCount = static_cast<int>(_itemMaterials.size()) - item.firstMaterial;
        // One null entry keeps a renderer without materials visible, since the passes draw once
        // per entry. A mesh then gets the grey material and a sprite the UI one.
        if (item.materialCount == 0) {
            _itemMaterials.push_back(nullptr);
            item.materialCount = 1;
        }
    }
    ++_stats.renderers;
}

// Resolves the material of each item and collects where stencil masks can lie: a pixel box around
// them all and, for simple quads, their exact outlines. MaskHides uses both to skip draws that the
// stencil test would reject anyway.
void DrawListBuilder::FindMasks(const std::vector<Camera*>& cameras, DrawList& out) {
    // Starts inside out, so the first box replaces it in the min and max below.
    _maskRect = glm::vec4(1e30f, 1e30f, -1e30f, -1e30f);
    _anyMask = false;
    _maskQuads.clear();
    bool oneRef = true;
    _itemMaterialIndex.resize(_itemMaterials.size());
    for (const WorldItem& item : _world)
        for (int i = 0; i < item.materialCount; ++i) {
            const auto at = static_cast<std::size_t>(item.firstMaterial + i);
            // Stored before the mask test, as the camera passes need the index for materials that
            // write no mask too.
            const int material = _itemMaterialIndex[at] = MaterialIndex(_itemMaterials[at], out);
            const MaterialState& state = out.materials[static_cast<std::size_t>(material)];
            if (!state.writesMask) continue;
            // With two different mask values, the value at a pixel depends on which mask was
            // written last. The outlines are then thrown away below, while the box stays valid.
            if (_anyMask && state.stencilRef != _maskRef) oneRef = false;
            _maskRef = state.stencilRef;
            for (const Camera* camera : cameras) {
                // The & 31 keeps the shift inside the 32 bits of the culling mask. A mask on a
                // layer that no camera draws has no effect.
                if (!(camera->CullingMask() & (1 << (item.layer & 31)))) continue;
                const CameraView view = camera->View();
                const glm::ivec4 viewport(glm::round(PixelRect(view)));
                const glm::mat4 viewProjection = ProjectionMatrix(view) * ViewMatrix(view);
                const glm::vec4 box = PixelBox(viewProjection, viewport, item.bounds);
                _maskRect = glm::vec4(glm::min(glm::vec2(_maskRect), glm::vec2(box)), glm::max(glm::vec2(_maskRect.z, _maskRect.w), glm::vec2(box.z, box.w)));
                _anyMask = true;
                // A skinned or sprite mask gives no exact outline and counts only through its box.
                if (item.kind == WorldItem::Kind::Mesh) AddMaskQuad(*item.mesh, viewProjection * *item.model, viewport);
            }
        }
    // Two more pixels on each side leave room for rounding between this projection and the drawn
    // edges.
    _maskRect += glm::vec4(-2, -2, 2, 2);
    if (!oneRef) _maskQuads.clear();
}

// Stores the quad's corners in pixels for MaskHides. Giving up here costs some culling but no
// correctness, so each doubtful case just returns.
void DrawListBuilder::AddMaskQuad(const Mesh& mesh, const glm::mat4& toClip, glm::ivec4 viewport) {
    // A quad as made: four corners in one plane, two triangles covering them. Any other mask is only boxed.
    if (mesh.Primitive() != "Quad" || mesh.VertexCount() != 4 || mesh.TriangleCount() != 2) return;
    MaskQuad quad;
    glm::vec2 centre(0.0f);
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec4 clip = toClip * glm::vec4(mesh.Vertices()[i], 1.0f);
        // A quad cut by a clip plane covers less than its corners say, and MaskHides would then
        // drop things that still show.
        if (clip.w <= 1e-4f || std::abs(clip.z) > clip.w) return;  // not all of it between the clip planes
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        quad.corners[i] = glm::vec2(viewport.x, viewport.y) + (ndc * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w);
        centre += quad.corners[i] * 0.25f;
    }
    // Puts the corners in counter-clockwise order around the centre, which the edge test in
    // MaskHides relies on. A square (0,0)-(10,10) has its corners at -135, -45, 45 and 135 degrees
    // and so starts at the lower left.
    std::sort(quad.corners.begin(), quad.corners.end(), [centre](glm::vec2 a, glm::vec2 b) {
        return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
    });
    quad.viewport = glm::vec4(viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w);
    _maskQuads.push_back(quad);
}

// True when the stencil test would reject each pixel of the draw in this pass. There are two such
// cases: a draw meant for inside the mask that lies outside of it, and a draw meant for outside
// that lies wholly behind one quad. In doubt it answers false, and the draw goes ahead.
bool DrawListBuilder::MaskHides(const MaterialState& m, const CameraPass& pass, const Bounds& bounds) const {
    // Reference 0 is left out because the stencil holds 0 away from the masks, so such a draw
    // shows there.
    if (m.stencilCompare == CompareFunction::Equal && m.stencilRef != 0) {
        // Drawn only where the mask is, and the stencil holds 0 elsewhere: skip what lies outside every mask.
        return !_anyMask || !Overlaps(PixelBox(pass.viewProjection, pass.viewport, bounds), _maskRect);
    }
    // A reference other than the mask's value also passes inside the mask, so nothing could be
    // hidden. A material that writes the mask must be drawn in any case.
    if (m.stencilCompare != CompareFunction::NotEqual || m.stencilRef != _maskRef || m.writesMask || _maskQuads.empty())
        return false;
    // An outline reaches past the mesh by its width, a fraction of the view's height (across, of its width).
    const float grow = 1.0f + m.outlineWidth * static_cast<float>(std::max(pass.viewport.z, pass.viewport.w));
    const glm::vec4 box = PixelBox(pass.viewProjection, pass.viewport, bounds) + glm::vec4(-grow, -grow, grow, grow);
    for (const MaskQuad& quad : _maskQuads) {
        // The mask was projected for one camera's viewport and says nothing about pixels beyond
        // it.
        if (box.x < quad.viewport.x || box.y < quad.viewport.y || box.z > quad.viewport.z || box.w > quad.viewport.w)
            continue;
        // Every corner of the box on the inner side of every edge: the quad is convex, so all of it is.
        bool inside = true;
        for (int e = 0; e < 4 && inside; ++e) {
            // For the edge (0,0) to (10,0), the point (5,3) gives 10 * 3 - 0 * 5 = 30 and lies
            // inside, while (5,-1) gives -10 and lies outside. The signs hold only for corners in
            // counter-clockwise order.
            const glm::vec2 a = quad.corners[e], edge = quad.corners[(e + 1) % 4] - a;
            for (const glm::vec2 p : {glm::vec2(box.x, box.y), glm::vec2(box.z, box.y), glm::vec2(box.z, box.w), glm::vec2(box.x, box.w)})
                if (edge.x * (p.y - a.y) - edge.y * (p.x - a.x) < 0.0f) inside = false;
        }
        if (inside) return true;
    }
    return false;
}

// Adds one camera's commands and its pass. Each item is culled, given a mesh of fitting detail and
// turned into one draw per material; then come the canvases this camera shows. Sorting and merging
// come last, once the pass's commands are complete.
void DrawListBuilder::AddCameraPass(const Camera& camera, DrawList& out) {
    const CameraView view = camera.View();
    const glm::vec4 rect = PixelRect(view);
    if (rect.z < 1.0f || rect.w < 1.0f) return;

    CameraPass pass;
    pass.viewport = glm::ivec4(glm::round(rect));
    pass.clear = camera.ClearFlags();
    pass.clearColor = pass.clear == CameraClearFlags::Skybox ? kSkyColor : camera.BackgroundColor();
    pass.viewProjection = ProjectionMatrix(view) * ViewMatrix(view);
    pass.eye = view.position;
    pass.right = view.rotation * glm::vec3(1, 0, 0);
    pass.up = view.rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
    const float far = camera.FarClipPlane();
    const float near = std::max(camera.NearClipPlane(), 1e-3f);
    // Screen pixels per world unit at distance 1 (perspective) or anywhere (orthographic).
    const float pixelsPerUnit = camera.Orthographic()
                                    ? rect.w / std::max(2.0f * camera.OrthographicSize(), 1e-3f)
                                    : rect.w / (2.0f * std::tan(glm::radians(camera.FieldOfView()) * 0.5f));
    const auto planes = FrustumPlanes(pass.viewProjection);
    const int mask = camera.CullingMask();
    pass.firstCommand = static_cast<int>(out.commands.size());
    pass.firstMask = static_cast<int>(out.masks.size());
    if (_anyMask) {
        // Rounded outwards to whole pixels and cut to the viewport. When the two do not meet, the
        // scissor stays empty.
        const glm::ivec2 lo = glm::max(glm::ivec2(glm::floor(glm::vec2(_maskRect))), glm::ivec2(pass.viewport));
        const glm::ivec2 hi = glm::min(glm::ivec2(glm::ceil(glm::vec2(_maskRect.z, _maskRect.w))),
                                       glm::ivec2(pass.viewport) + glm::ivec2(pass.viewport.z, pass.viewport.w));
        if (hi.x > lo.x && hi.y > lo.y) pass.maskScissor = {lo, hi - lo};
    }

    for (WorldItem& item : _world) {
        // A skin on several bones has only a loose box so far, and its tighter one depends on the
        // mesh chosen further down, so its view test waits until then. The layer test applies
        // right away.
        const bool byReach = CulledByReach(item, out);  // in view or not once its level of detail is known
        if (!(mask & (1 << (item.layer & 31))) || (!byReach && !Visible(planes, item.bounds))) {
            ++_stats.culled;
            continue;
        }
        // Depth along the view direction rather than straight-line distance, so things on a plane
        // facing the camera sort as equally far.
        const float distance = glm::dot(item.bounds.center - view.position, forward);
        if (item.kind == WorldItem::Kind::Particles) {
            AddParticles(item, pass, distance, out);
            continue;
        }
        if (item.kind == WorldItem::Kind::Sprite) {
            const auto& sprite = static_cast<const SpriteRenderer&>(*item.component);
            const auto first = static_cast<std::size_t>(item.firstMaterial);
            // A sprite without a material takes the UI default. Its stored index would be the grey
            // mesh material that MaterialIndex gives for null.
            const int material = item.materialCount && _itemMaterials[first] ? _itemMaterialIndex[first] : _defaultUi;
            if (item.batch < 0) {  // built once, shared by every camera
                glm::vec4 uv;
                const Sprite& s = *sprite.GetSprite();
                const int texture = SpriteTexture(&s, uv);
                QuadBatch batch;
                batch.firstVertex = static_cast<int>(out.vertices.size());
                batch.texture = texture;
                batch.material = material;
                // From pixels to world units: 200 pixels at 100 per unit are 2 units, and a pivot
                // of 0.5 places them from -1 to 1.
                const glm::vec2 size = s.Size() / std::max(s.PixelsPerUnit(), 1e-3f);
                glm::vec2 p0 = -s.Pivot() * size, p1 = p0 + size;
                // Only the uv ends are swapped, so a flipped sprite keeps its place and pivot.
                if (sprite.FlipX()) std::swap(uv.x, uv.z);
                if (sprite.FlipY()) std::swap(uv.y, uv.w);
                PushQuad(out, sprite.GetTransform().LocalToWorldMatrix(), p0, p1, {uv.x, uv.y}, {uv.z, uv.w},
                         PackColor(sprite.Color()));
                batch.vertexCount = static_cast<int>(out.vertices.size()) - batch.firstVertex;
                item.batch = static_cast<int>(out.batches.size());
                out.batches.push_back(batch);
            }
            // A copy, so the changes below affect this sprite's key and not the shared material.
            // With blend set, Key uses the sorting order and sorts back to front.
            MaterialState state = out.materials[static_cast<std::size_t>(material)];
            if (material == _defaultUi) state.queue = RenderQueue::Transparent;
            state.blend = true;
            out.commands.push_back({Key(state, item.sortingOrder, distance, far), static_cast<std::uint32_t>(item.batch),
                                    DrawCommand::Kind::Quads});
            continue;
        }
        // The height on the screen of the sphere around the box. In a view 960 pixels high with a
        // 60 degree field there are about 831 pixels per unit at distance 1, so a sphere of radius
        // 1 at distance 10 is about 166 pixels high. The near distance keeps the division away
        // from zero.
        const float size = 2.0f * glm::length(item.bounds.extents) * pixelsPerUnit /
                           (camera.Orthographic() ? 1.0f : std::max(distance, near));
        const Mesh* drawn = _lods.Pick(item.mesh, size);
        const bool rigid = !item.skin || item.skin->BoneCount() == 1;
        // From here on the tight box of the chosen mesh serves both the delayed view test and the
        // mask test.
        const Bounds& culling = byReach ? Reach(item, drawn) : item.bounds;
        if (byReach && !Visible(planes, culling)) {
            ++_stats.culled;
            continue;
        }
        for (int i = 0; i < item.materialCount; ++i) {
            const int material = _itemMaterialIndex[static_cast<std::size_t>(item.firstMaterial + i)];
            // A reference, since fillRange is written back for the renderer. Nothing in this loop
            // adds a material, so it stays valid.
            MaterialState& state = out.materials[static_cast<std::size_t>(material)];
            if (MaskHides(state, pass, culling)) {
                ++_stats.culled;
                continue;
            }
            if (state.fillingValue >= 0.0f) {
                const glm::vec2 span(item.bounds.center.y - item.bounds.extents.y, item.bounds.center.y + item.bounds.extents.y);
                // A range whose top is below its bottom is still empty and is replaced; later
                // parts widen it. Parts spanning 0 to 1 and 1 to 3 end up as 0 to 3, so the fill
                // level runs through both as one body.
                state.fillRange = state.fillRange.y < state.fillRange.x ? span
                                                                        : glm::vec2(std::min(state.fillRange.x, span.x), std::max(state.fillRange.y, span.y));
            }
            MeshDraw draw;
            draw.mesh = drawn;
            draw.material = material;
            draw.layer = item.layer;
            if (rigid) {
                // A skin on one bone moves as that bone does: every vertex by the same matrix.
                draw.model = item.skin ? out.bones[static_cast<std::size_t>(item.firstBone)] : *item.model;
                if (state.writesMask) {  // the mask pass draws it on its own
                    // Needs a matrix of its own because a pure mask gets no command, and
                    // MergeInstances stores matrices only for commands.
                    draw.instance = static_cast<int>(out.instances.size());
                    out.instances.push_back(draw.model);
                }
            } else {
                draw.skin = item.skin;
                draw.firstBone = item.firstBone;
                draw.boneCount = item.skin->BoneCount();
                draw.model = *item.model;
            }
            const auto index = static_cast<std::uint32_t>(out.meshes.size());
            out.meshes.push_back(draw);
            if (state.writesMask) out.masks.push_back(static_cast<int>(index));
            // A pure mask shows nothing, so it goes into the mask list alone. A visible material
            // that also writes the mask is in both lists.
            if (state.shader != ShaderKind::StencilMask)
                out.commands.push_back({Key(state, item.sortingOrder, distance, far,
                                            state.blend ? 0x8000u : Group(drawn, material)),  // blended: by distance only
                                        index, DrawCommand::Kind::Mesh});
        }
    }

    // Canvases this camera renders: its camera-mode canvases and the world-space ones it sees.
    for (const auto& ref : _uiBatches) {
        const UiGroup& g = _uiGroups[static_cast<std::size_t>(ref.group)];
        if (g.root->IsOverlay()) continue;
        // A camera-mode canvas belongs to its one camera whatever the culling mask says; the layer
        // decides for world-space canvases.
        if (g.root->GetRenderMode() == RenderMode::ScreenSpaceCamera ? g.root->EventCamera() != &camera
                                                                      : !(mask & (1 << (g.layer & 31))))
            continue;
        const std::uint64_t order = static_cast<std::uint64_t>(std::clamp(g.sortingOrder + 0x8000, 0, 0xFFFF));
        // The same layout as in Key, but with the sequence number in place of the depth, so UI of
        // one sorting order keeps its hierarchy order.
        out.commands.push_back({std::uint64_t{RenderQueue::Transparent} << 48 | order << 32 | ref.sequence,
                                static_cast<std::uint32_t>(ref.batch), DrawCommand::Kind::Quads});
    }

    pass.commandCount = static_cast<int>(out.commands.size()) - pass.firstCommand;
    pass.maskCount = static_cast<int>(out.masks.size()) - pass.firstMask;
    // std::sort does not keep equal items in order, so the index breaks ties; otherwise
    // overlapping draws could swap from one frame to the next.
    std::sort(out.commands.begin() + pass.firstCommand, out.commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    // Only neighbours are merged, so this must follow the sort.
    MergeInstances(pass, out);
    out.passes.push_back(pass);
}

// Tells whether the view test can wait for the tight box from Reach. Rigid items already have an
// exact box, and an outline reaches past the mesh, which the tight box would not cover, so both
// keep the box they have.
bool DrawListBuilder::CulledByReach(const WorldItem& item, const DrawList& out) const {
    if (!item.skin || item.skin->BoneCount() == 1) return false;
    for (int i = 0; i < item.materialCount; ++i) {
        const int material = _itemMaterialIndex[static_cast<std::size_t>(item.firstMaterial + i)];
        if (out.materials[static_cast<std::size_t>(material)].outlineWidth > 0.0f) return false;
    }
    return true;
}

// Works out the box of the posed skin for the mesh being drawn, and keeps it until another mesh is
// asked for. It needs item.skin, which CulledByReach has checked.
const Bounds& DrawListBuilder::Reach(WorldItem& item, const Mesh* drawn) {
    if (item.reachOf != drawn) {  // else another camera drew it as finely
        item.reachOf = drawn;
        item.reach = item.skin->Reach(static_cast<const SkinnedMeshRenderer&>(*item.component), *drawn);
    }
    return item.reach;
}

// Joins neighbouring commands for the same rigid mesh and material into one with several matrices,
// and packs the list in place. Three draws of A followed by one of B become two commands with 3
// and 1 instances. Because the order of commands is kept, blended draws stay back to front.
void DrawListBuilder::MergeInstances(CameraPass& pass, DrawList& out) {
    const auto begin = out.commands.begin() + pass.firstCommand;
    auto last = begin;  // the command being written
    for (auto c = begin; c != out.commands.end(); ++c) {
        const MeshDraw* draw = c->kind == DrawCommand::Kind::Mesh ? &out.meshes[c->index] : nullptr;
        // Quads and skinned meshes are copied as they are, and they end the run before them.
        if (!draw || draw->skin) {
            *last++ = *c;
            continue;
        }
        // Only the command just written grows, so a run's matrices stay side by side at the end.
        if (last != begin) {
            DrawCommand& run = *(last - 1);
            const MeshDraw& first = out.meshes[run.index];
            // An instance count above 0 marks a run of rigid meshes; a skinned command keeps 0, so
            // nothing is joined to it.
            if (run.kind == DrawCommand::Kind::Mesh && run.instanceCount > 0 && first.mesh == draw->mesh &&
                first.material == draw->material) {
                out.instances.push_back(draw->model);
                ++run.instanceCount;
                continue;
            }
        }
        *last = *c;
        // The matrices go to the end of the list that the mask draws also use, so their earlier
        // indices stay valid.
        last->firstInstance = static_cast<int>(out.instances.size());
        last->instanceCount = 1;
        out.instances.push_back(draw->model);
        ++last;
    }
    // Drops what is left after packing. This pass's commands must be the last ones in the list, as
    // everything up to the end is taken to be its own.
    out.commands.erase(last, out.commands.end());
    // Counted again, since the value set before the merge is now too high.
    pass.commandCount = static_cast<int>(out.commands.size()) - pass.firstCommand;
}

// Runs once for each camera, because the quads are spanned by that camera's right and up axes. The
// system sorts as a whole by the depth of its box centre, and its particles keep their own order.
void DrawListBuilder::AddParticles(const WorldItem& item, const CameraPass& pass, float distance, DrawList& out) {
    const auto& system = static_cast<const ParticleSystem&>(*item.component);
    // One batch for the system: each particle a soft dot of its size, facing the camera.
    QuadBatch batch;
    batch.firstVertex = static_cast<int>(out.vertices.size());
    batch.texture = _textures.SoftDot();
    const bool glows = system.BlendMode() == ParticleSystemBlendMode::Additive;
    batch.material = glows ? _additiveParticles : _defaultUi;
    for (int i = item.firstLook; i < item.firstLook + item.lookCount; ++i) {
        const ParticleLook& look = _looks[static_cast<std::size_t>(i)];
        const std::uint32_t color = PackColor(look.color);
        const float half = 0.5f * look.size;
        // The top byte is alpha after rounding: below about 0.002 it is 0 and the particle would
        // not show.
        if (color >> 24 == 0 || half <= 0.0f) continue;
        const glm::vec3 at = look.position, r = pass.right * half, u = pass.up * half;
        out.vertices.insert(out.vertices.end(), {{at - r - u, {0, 0}, color},
                                                 {at + r - u, {1, 0}, color},
                                                 {at + r + u, {1, 1}, color},
                                                 {at - r - u, {0, 0}, color},
                                                 {at + r + u, {1, 1}, color},
                                                 {at - r + u, {0, 1}, color}});
    }
    batch.vertexCount = static_cast<int>(out.vertices.size()) - batch.firstVertex;
    // With no visible particle, no vertices were added either, so simply returning leaves the list
    // consistent.
    if (batch.vertexCount == 0) return;
    const auto index = static_cast<std::uint32_t>(out.batches.size());
    out.batches.push_back(batch);
    const MaterialState& material = out.materials[static_cast<std::size_t>(batch.material)];
    out.commands.push_back({Key(material, 0, distance, 1000.0f), index, DrawCommand::Kind::Quads});
}

// ---- canvases ----

void DrawListBuilder::BuildCanvases(Runtime& runtime, DrawList& out) {
    // Cleared before the registry is looked up, so a runtime without UI does not draw the batches
    // of the last frame.
    _uiGroups.clear();
    _uiBatches.clear();
    _uiSequence = 0;
    UiRegistry* registry = runtime.FindModule<UiRegistry>();
    if (!registry) return;
    // Whatever ran after the UI's own render hook (or before it) is seen sized for this frame's screen.
    registry->Refresh();
    RectTransform::ReadPass reading;
    // The walk goes over a copy and so does not depend on the registry's own list staying the same
    // meanwhile.
    _canvases.assign(registry->Canvases().begin(), registry->Canvases().end());
    for (const Canvas* canvas : _canvases) {
        // A nested canvas is reached through its root in WalkUi; starting from it here as well
        // would draw it twice.
        if (!canvas->IsRootCanvas() || !canvas->IsDrawing()) continue;
        _uiGroups.push_back({canvas, canvas->SortingOrder(), canvas->GetGameObject().Layer()});
        // Glyphs of an overlay canvas are rasterised at the size they have on the screen: text of
        // size 24 at a scale factor of 2 asks for 48. The limits bound the size of the glyph
        // images. Other canvases use 1, as their size on the screen depends on the camera.
        const float rasterScale = std::clamp(canvas->IsOverlay() ? canvas->ScaleFactor() : 1.0f, 0.25f, 4.0f);
        WalkUi(canvas->GetGameObject(), 1.0f, static_cast<int>(_uiGroups.size()) - 1, rasterScale, out);
    }
}

// Draws the object's graphics before its children, so children lie on top. alpha and group are
// passed by value: a change made here reaches this object and what is below it, but not its
// siblings.
void DrawListBuilder::WalkUi(GameObject& object, float alpha, int group, float rasterScale, DrawList& out) {
    if (!object.ActiveInHierarchy()) return;
    // Copied out as a pointer, because adding a group below can move the elements of _uiGroups.
    const Canvas* root = _uiGroups[static_cast<std::size_t>(group)].root;
    for (const auto& c : object.Components()) {
        const Role role = RoleOf(*c);
        if (role == Role::CanvasGroup) {
            const auto& g = static_cast<const CanvasGroup&>(*c);
            // Alphas multiply on the way down, so 0.5 inside 0.5 gives 0.25. A group that ignores
            // its parents starts again from its own value.
            if (g.IsEnabled()) alpha = g.IgnoreParentGroups() ? g.Alpha() : alpha * g.Alpha();
        } else if (role == Role::Canvas && c.get() != root) {
            const auto& nested = static_cast<const Canvas&>(*c);
            if (!nested.IsEnabled()) return;  // a disabled canvas hides everything under it
            if (nested.OverrideSorting()) {
                // Opens a group with its own sorting order but the same root, so it is still drawn
                // in the root's render mode and by the same camera.
                _uiGroups.push_back({root, nested.SortingOrder(), object.Layer()});
                group = static_cast<int>(_uiGroups.size()) - 1;
            }
        }
    }
    // Even at alpha 0 the children are walked, since a canvas group further down that ignores its
    // parents can be visible again.
    if (alpha > 0.0f) {
        for (const auto& c : object.Components()) {
            if (!c->IsEnabled() || c->IsDestroyPending()) continue;
            const Role role = RoleOf(*c);
            if (role == Role::Graphic)
                EmitGraphic(*dynamic_cast<Graphic*>(c.get()), alpha, group, rasterScale, out);
            else if (role == Role::UiParticles)
                EmitUiParticles(static_cast<const UiParticleEmitter&>(*c), alpha, group, out);
        }
    }
    for (const auto& child : object.Children()) WalkUi(*child, alpha, group, rasterScale, out);
}

// Returns a batch to which the next vertices can be added. Only the last batch may be continued,
// because an older one would draw the new quads beneath what came in between. Its vertices must
// also end where the list ends, as a batch is one unbroken stretch. Callers set vertexCount again
// once they have added theirs.
int DrawListBuilder::UiBatch(int group, int texture, int material, bool glyphs, DrawList& out) {
    if (!_uiBatches.empty() && _uiBatches.back().group == group) {
        QuadBatch& last = out.batches[static_cast<std::size_t>(_uiBatches.back().batch)];
        if (last.texture == texture && last.material == material && last.glyphs == glyphs &&
            last.firstVertex + last.vertexCount == static_cast<int>(out.vertices.size()))
            return _uiBatches.back().batch;
    }
    QuadBatch batch;
    batch.firstVertex = static_cast<int>(out.vertices.size());
    batch.texture = texture;
    batch.material = material;
    batch.glyphs = glyphs;
    const int index = static_cast<int>(out.batches.size());
    out.batches.push_back(batch);
    _uiBatches.push_back({index, group, _uiSequence++});
    return index;
}

// Sends an image or a text to its own routine with the inherited alpha applied; other graphics,
// and those without a RectTransform, draw nothing.
void DrawListBuilder::EmitGraphic(Graphic& graphic, float alpha, int group, float rasterScale, DrawList& out) {
    const auto* rect = dynamic_cast<const RectTransform*>(&graphic.GetTransform());
    if (!rect) return;
    glm::vec4 color = graphic.Color() * graphic.TintColor();
    color.a *= alpha;
    const Material* material = graphic.MaterialForRendering();
    const int materialIndex = material ? MaterialIndex(material, out) : _defaultUi;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        if (color.a <= 0.0f) return;
        ++_stats.graphics;
        glm::vec4 uv;
        const int texture = SpriteTexture(image->GetSprite(), uv);
        const int batch = UiBatch(group, texture, materialIndex, false, out);
        EmitImage(*image, *rect, color, batch, out);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        // Text gets the tint and the alpha apart, because each glyph carries its own colour, and
        // the test for full transparency is made per glyph.
        ++_stats.graphics;
        EmitText(*text, *rect, graphic.TintColor(), alpha, rasterScale, group, materialIndex, out);
    }
}

// Adds the image's triangles to the batch EmitGraphic has just chosen with the same texture.
// Filled images cut the rectangle or sweep a fan, sliced ones with a border use up to nine pieces,
// and the rest draw the rectangle less its holes.
void DrawListBuilder::EmitImage(const Image& image, const RectTransform& rect, glm::vec4 color, int batchIndex,
                                DrawList& out) {
    glm::vec4 uv;
    const Sprite* sprite = image.GetSprite();
    const int texture = SpriteTexture(sprite, uv);
    const UiRect r = image.DrawingRect();
    const glm::mat4& m = rect.LocalToWorldMatrix();
    const std::uint32_t c = PackColor(color);
    const UvRect full{r.Min(), r.Max(), {uv.x, uv.y}, {uv.z, uv.w}};

    if (image.Type() == ImageType::Filled) {
        const float fill = std::clamp(image.FillAmount(), 0.0f, 1.0f);
        if (fill <= 0.0f) return;
        if (image.GetFillMethod() != FillMethod::Radial360) {
            const int axis = image.GetFillMethod() == FillMethod::Horizontal ? 0 : 1;
            // The rectangle and its uv are cut alike, so the picture is revealed, not squeezed.
            // With x from 0 to 200, a fill of 0.25 and origin 1, the strip from 150 to 200 shows
            // the last quarter.
            glm::vec2 a = full.min, b = full.max;
            const float length = (b[axis] - a[axis]) * fill;
            if (image.FillOrigin() == 1)
                a[axis] = b[axis] - length;
            else
                b[axis] = a[axis] + length;
            PushQuad(out, m, a, b, full.UvAt(a), full.UvAt(b), c);
        } else {
            // A fan from the centre to the rectangle's edge, through each corner the sweep passes.
            const glm::vec2 centre = (full.min + full.max) * 0.5f, half = (full.max - full.min) * 0.5f;
            constexpr float kPi = 3.14159265358979f;
            // The four origins start the sweep at the bottom, right, top and left. Angles run
            // counter-clockwise from the right, hence the sign in dir.
            const float start = std::array<float, 4>{-kPi / 2, 0, kPi / 2, kPi}[std::clamp(image.FillOrigin(), 0, 3)];
            const float dir = image.FillClockwise() ? -1.0f : 1.0f;
            const float sweep = fill * 2.0f * kPi;
            // Room for the start, the four corners and the end, which is the most that can be
            // added.
            std::array<float, 6> steps{};
            int n = 0;
            steps[n++] = 0.0f;
            // The angle of the upper right corner; the other three follow by mirroring.
            const float ca = std::atan2(half.y, half.x);
            for (float corner : {ca, kPi - ca, kPi + ca, 2 * kPi - ca}) {
                // How far the sweep turns before it meets the corner, made positive as fmod keeps
                // the sign. On a square, starting at the top and going clockwise, the upper right
                // corner comes at 45 degrees and the upper left at 315. A fill of 0.25 turns 90
                // degrees, so it takes in the first corner alone and draws two triangles.
                float t = std::fmod(dir * (corner - start), 2 * kPi);
                if (t < 0) t += 2 * kPi;
                if (t > 0 && t < sweep) steps[n++] = t;
            }
            steps[n++] = sweep;
            for (int i = 1; i < n; ++i)  // a handful of angles: insertion sort
                for (int j = i; j > 0 && steps[j] < steps[j - 1]; --j) std::swap(steps[j], steps[j - 1]);
            auto edge = [&](float t) {
                const float a = start + dir * t;
                const glm::vec2 d(std::cos(a), std::sin(a));
                // The ray leaves through whichever side it meets first. The huge value stands for
                // a side the ray runs parallel to: at angle 0 with half sizes (100, 50), sx is 100
                // and wins, so the edge point is 100 to the right.
                const float sx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
                const float sy = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
                return centre + d * std::min(sx, sy);
            };
            auto vertex = [&](glm::vec2 p) {
                return QuadVertex{glm::vec3(m * glm::vec4(p, 0, 1)), full.UvAt(p), c};
            };
            for (int i = 0; i + 1 < n; ++i)
                out.vertices.insert(out.vertices.end(), {vertex(centre), vertex(edge(steps[i])), vertex(edge(steps[i + 1]))});
        }
    } else if (image.Type() == ImageType::Sliced && sprite && sprite->Border() != glm::vec4(0.0f)) {
        const TextureImage& tex = _textures.Image(texture);
        // Border pixels become canvas units at 100 units per world unit: 20 pixels at 200 pixels
        // per unit are 10 units wide.
        const glm::vec4 border = sprite->Border() * (100.0f / std::max(sprite->PixelsPerUnit(), 1e-3f));
        const glm::vec2 size = full.max - full.min;
        // Borders wider than the rectangle shrink together: left and right of 60 in a width of 30
        // are halved, and the middle column vanishes instead of the corners crossing.
        const float sx = border.x + border.z > size.x ? size.x / (border.x + border.z) : 1.0f;
        const float sy = border.y + border.w > size.y ? size.y / (border.y + border.w) : 1.0f;
        const std::array<float, 4> xs{full.min.x, full.min.x + border.x * sx, full.max.x - border.z * sx, full.max.x};
        const std::array<float, 4> ys{full.min.y, full.min.y + border.y * sy, full.max.y - border.w * sy, full.max.y};
        const glm::vec4 px = sprite->Rect(), b = sprite->Border();
        const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
        std::array<float, 4> us{uv.x, uv.x, uv.z, uv.z}, vs{uv.y, uv.y, uv.w, uv.w};
        if (texture != TextureLibrary::kWhite) {
            // Borders are cut at the sprite's own pixels, whatever their size on the canvas, so
            // corners keep their picture while the middle stretches. v is turned over because rows
            // count from the bottom but are stored from the top.
            us = {px.x / tw, (px.x + b.x) / tw, (px.x + px.z - b.z) / tw, (px.x + px.z) / tw};
            vs = {1 - px.y / th, 1 - (px.y + b.y) / th, 1 - (px.y + px.w - b.w) / th, 1 - (px.y + px.w) / th};
        }
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                    PushQuad(out, m, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
    } else {
        // Simple: the whole rectangle, less the holes cut into it.
        static thread_local std::vector<UvRect> pieces, next;
        // The scratch vectors are kept between calls so their memory is reused; assign drops the
        // pieces of the image before.
        pieces.assign(1, full);
        if (!image.Holes().empty()) {
            const glm::mat4 toLocal = glm::inverse(m);
            std::array<glm::vec3, 4> corners;
            for (const HoleMask* hole : image.Holes()) {
                if (!hole->IsActiveAndEnabled()) continue;
                hole->GetRectTransform().GetWorldCorners(corners);
                // The cut is the box around the hole's four corners in the image's own space,
                // which also allows for a different parent or scale.
                glm::vec2 lo(1e30f), hi(-1e30f);
                for (const auto& corner : corners) {
                    const glm::vec2 p(toLocal * glm::vec4(corner, 1.0f));
                    lo = glm::min(lo, p), hi = glm::max(hi, p);
                }
                next.clear();
                // Each hole is cut from the pieces the earlier holes left, so overlapping holes
                // are handled without special care.
                for (const auto& piece : pieces) Subtract(piece, lo, hi, next);
                pieces.swap(next);
            }
        }
        for (const auto& piece : pieces) PushQuad(out, m, piece.min, piece.max, piece.uvMin, piece.uvMax, c);
    }
    // Counted from the batch's first vertex, not this image's, because the batch may hold earlier
    // graphics. For the same reason an early return above can leave the count alone.
    QuadBatch& batch = out.batches[static_cast<std::size_t>(batchIndex)];
    batch.vertexCount = static_cast<int>(out.vertices.size()) - batch.firstVertex;
}

// Adds one quad for each visible glyph of the finished layout, all in one batch on the glyph
// atlas.
void DrawListBuilder::EmitText(const Text& text, const RectTransform& rect, glm::vec4 tint, float alpha,
                               float rasterScale, int group, int material, DrawList& out) {
    const LayoutResult& layout = text.Layout();
    if (layout.glyphs.empty()) return;
    const UiRect r = rect.Rect();
    const glm::mat4& m = rect.LocalToWorldMatrix();
    const int batchIndex = UiBatch(group, _glyphs.TextureIndex(), material, true, out);
    const float top = r.y + r.height;
    for (const GlyphQuad& q : layout.glyphs) {
        if (q.w <= 0 || q.h <= 0 || !q.font) continue;
        glm::vec4 color = q.color * tint;
        color.a *= alpha;
        if (color.a <= 0.0f) continue;
        const GlyphAtlas::Glyph& glyph = _glyphs.Get(*q.font, q.codepoint, q.size * rasterScale);
        if (glyph.empty) continue;
        // The layout measures down from the top edge while the rectangle's y runs up. With the top
        // at 100, a glyph at y = 20 that is 10 high spans 70 to 80.
        const glm::vec2 p0(r.x + q.x, top - q.y - q.h), p1(r.x + q.x + q.w, top - q.y);
        const std::uint32_t c = PackColor(color);
        // The larger v goes to the bottom edge, as with sprites. rasterScale changes only the
        // glyph image that is fetched; the quad keeps its layout size.
        const glm::vec2 uv0(glyph.uvMin.x, glyph.uvMax.y), uv1(glyph.uvMax.x, glyph.uvMin.y);
        if (!q.italic) {
            PushQuad(out, m, p0, p1, uv0, uv1, c);
            continue;
        }
        // Slanted about the baseline.
        const float baseline = top - q.baseline;
        // Shifts a point sideways by a fifth of its height over the baseline: 20 above moves 4 to
        // the right, 5 below moves 1 to the left, and the baseline itself stays put.
        auto at = [&](float x, float y, glm::vec2 uv) {
            return QuadVertex{glm::vec3(m * glm::vec4(x + (y - baseline) * 0.2f, y, 0, 1)), uv, c};
        };
        const QuadVertex a = at(p0.x, p0.y, uv0), b = at(p1.x, p0.y, {uv1.x, uv0.y});
        const QuadVertex d = at(p1.x, p1.y, uv1), e = at(p0.x, p1.y, {uv0.x, uv1.y});
        out.vertices.insert(out.vertices.end(), {a, b, d, a, d, e});
    }
    QuadBatch& batch = out.batches[static_cast<std::size_t>(batchIndex)];
    batch.vertexCount = static_cast<int>(out.vertices.size()) - batch.firstVertex;
}

// Draws the emitter's visible particles as quads in the emitter's own plane; unlike those of
// AddParticles they do not turn to the camera, so they can be made once for all passes.
void DrawListBuilder::EmitUiParticles(const UiParticleEmitter& emitter, float alpha, int group, DrawList& out) {
    if (emitter.Particles().empty()) return;
    glm::vec4 uv;
    const Sprite* sprite = emitter.GetSprite();
    const int texture = SpriteTexture(sprite, uv);
    const int batchIndex = UiBatch(group, texture, _defaultUi, false, out);
    const glm::mat4& m = emitter.GetTransform().LocalToWorldMatrix();
    // The first two columns of the matrix are the emitter's x and y axes in world space with its
    // scale, so the quads turn and grow with it.
    const glm::vec3 ax(m[0]), ay(m[1]);
    // Sprite pixels at 100 canvas units per world unit: 64 pixels at 100 pixels per unit stay 64
    // units wide. Without a sprite the quad is 40 by 40.
    const glm::vec2 size = sprite ? sprite->Size() * (100.0f / std::max(sprite->PixelsPerUnit(), 1e-3f)) : glm::vec2(40.0f);
    const bool local = emitter.SimulationSpace() == UiParticleSpace::Local;
    for (const UiParticle& p : emitter.Particles()) {
        if (!p.visible) continue;
        // Local particles move along with the emitter; the others already hold world positions,
        // and the matrix would move them twice.
        const glm::vec3 at = local ? glm::vec3(m * glm::vec4(p.position, 1.0f)) : p.position;
        glm::vec4 color = emitter.Color();
        color.a *= p.alpha * alpha;
        const std::uint32_t c = PackColor(color);
        const glm::vec3 hx = ax * (size.x * 0.5f * p.scale), hy = ay * (size.y * 0.5f * p.scale);
        const QuadVertex a{at - hx - hy, {uv.x, uv.y}, c}, b{at + hx - hy, {uv.z, uv.y}, c};
        const QuadVertex d{at + hx + hy, {uv.z, uv.w}, c}, e{at - hx + hy, {uv.x, uv.w}, c};
        out.vertices.insert(out.vertices.end(), {a, b, d, a, d, e});
    }
    QuadBatch& batch = out.batches[static_cast<std::size_t>(batchIndex)];
    batch.vertexCount = static_cast<int>(out.vertices.size()) - batch.firstVertex;
}

}  // namespace engine::backend
