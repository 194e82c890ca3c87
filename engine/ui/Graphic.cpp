/*
 * Keeps a graphic in the UI registry while it is enabled, works out its final colour, and tests
 * points against its rectangle and holes. For the raycaster it also caches where the graphic sits:
 * CurrentContext checks that cache on each call and rebuilds it when the hierarchy has changed.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetGameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable() { UiRegistry::Of(GetRuntime()).Add(*this); }

void Graphic::OnDisable() {
    // Without a registry there is no list to leave, and none is asked for here.
    if (auto* registry = GetRuntime().FindModule<UiRegistry>()) registry->Remove(*this);
}

glm::vec4 Graphic::DrawColor() const {
    glm::vec4 c = _color * _tint;
    // Colour alpha 0.8, a white tint and a group at 0.5 give 0.4.
    c.a *= CanvasGroup::EffectiveState(GetGameObject()).alpha;
    return c;
}

RectTransform& Graphic::GetRectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) throw std::logic_error("Graphic on '" + GetGameObject().Name() + "' has no RectTransform");
    return *rt;
}

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::ContainsScreenPoint(glm::vec2 screenPoint, const Camera* eventCamera) const {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) return false;
    std::array<glm::vec3, 4> corners;
    rt->GetWorldCorners(corners);
    const auto view = UiCameraView(eventCamera);
    if (!HitRectangle(corners, screenPoint, view ? &*view : nullptr)) return false;
    for (const HoleMask* hole : _holes)
        if (hole->IsActiveAndEnabled() && hole->ContainsScreenPoint(screenPoint, eventCamera)) return false;
    return true;
}

void Graphic::AddHole(HoleMask& hole) {
    // Adding a hole twice lists it once. The pointers are not owned.
    if (std::find(_holes.begin(), _holes.end(), &hole) == _holes.end()) _holes.push_back(&hole);
}

void Graphic::RemoveHole(HoleMask& hole) { std::erase(_holes, &hole); }

const Graphic::Context& Graphic::CurrentContext(std::uint64_t generation) {
    Context& c = _context;
    const GameObject& self = GetGameObject();
    bool valid = c.generation == generation;
    if (valid) {
        std::size_t i = 0;
        for (const GameObject* p = self.Parent(); p; p = p->Parent(), ++i)
            if (i >= c.chain.size || c.chain[i] != p) {
                valid = false;
                break;
            }
        // Catches a chain that got shorter: with three parents cached and only the first two left,
        // each step matches but i ends at 2.
        valid = valid && i == c.chain.size;
    }
    Transform& transform = GetTransform();
    // The cached token is kept alive, so a new transform's token cannot share its address and pass
    // for the old one.
    if (valid && transform.LifeToken().get() == c.rectLife.get()) return c;

    c.generation = generation;
    c.chain.Clear();
    c.canvases.Clear();
    c.groups.Clear();
    for (const GameObject* p = self.Parent(); p; p = p->Parent()) c.chain.Add(p);
    for (const GameObject* o = &self; o; o = o->Parent())
        for (const auto& component : o->Components()) {
            // Disabled canvases and groups are kept in the lists, so callers must check IsEnabled
            // themselves.
            if (component->IsDestroyPending()) continue;
            if (auto* canvas = dynamic_cast<const Canvas*>(component.get())) c.canvases.Add(canvas);
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) c.groups.Add(group);
        }
    // The lists run nearest first, so the last canvas is the topmost. The graphic sorts with the
    // nearest canvas that overrides sorting, else with the root; both are null without a canvas.
    c.root = c.canvases.Empty() ? nullptr : c.canvases.Back();
    c.sorting = c.root;
    for (std::size_t i = 0; i < c.canvases.size; ++i)
        if (c.canvases[i]->OverrideSorting()) {
            c.sorting = c.canvases[i];
            break;
        }
    c.rect = dynamic_cast<RectTransform*>(&transform);
    c.rectLife = transform.LifeToken();
    return c;
}

}  // namespace engine
