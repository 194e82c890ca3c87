/*
 * Puts the hole on a graphic when enabled and takes it off when disabled, and tests screen points
 * against the rectangle's world corners. The requested overlay and the graphic that actually
 * carries the hole are kept apart, so removal reaches the right graphic even after the request has
 * changed.
 */
#include "engine/ui/HoleMask.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void HoleMask::Awake() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetGameObject().AddComponent<RectTransform>();
}

void HoleMask::SetOverlay(Graphic* overlay) {
    _overlay = overlay;
    // While disabled the choice is only stored, and OnEnable applies it later. Detach must come
    // first because Attach overwrites _attached, and the old graphic would then keep its hole.
    if (IsActiveAndEnabled()) {
        Detach();
        Attach();
    }
}

void HoleMask::Attach() {
    Graphic* target = _overlay.Get();
    // The search starts at the parent, so a graphic on the mask's own object is not picked.
    if (!target)
        if (GameObject* parent = GetGameObject().Parent()) target = parent->GetComponentInParent<Graphic>();
    _attached = target;
    if (target) target->AddHole(*this);
}

void HoleMask::Detach() {
    if (Graphic* g = _attached.Get()) g->RemoveHole(*this);
    _attached = nullptr;
}

RectTransform& HoleMask::GetRectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) throw std::logic_error("HoleMask on '" + GetGameObject().Name() + "' has no RectTransform");
    return *rt;
}

bool HoleMask::ContainsScreenPoint(glm::vec2 screenPoint, const Camera* eventCamera) const {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rt) return false;
    std::array<glm::vec3, 4> corners;
    rt->GetWorldCorners(corners);
    const auto view = UiCameraView(eventCamera);
    return HitRectangle(corners, screenPoint, view ? &*view : nullptr).has_value();
}

}  // namespace engine
