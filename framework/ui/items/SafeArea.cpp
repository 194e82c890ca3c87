/*
 * Start picks the reference rectangle once; Update then polls the screen and calls Apply when the
 * safe area differs from the last one applied.
 */
#include "framework/ui/items/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace framework {

void SafeArea::Start() {
    // The nearest ancestor with a RectTransform wins; the object's own is the fallback.
    for (engine::GameObject* o = GetGameObject().Parent(); o && !parentRectTransform; o = o->Parent())
        parentRectTransform = dynamic_cast<engine::RectTransform*>(&o->GetTransform());
    if (!parentRectTransform) parentRectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void SafeArea::Update() {
    const glm::vec4 safe = engine::Screen::SafeArea();
    if (safe != lastSafeArea) Apply(safe);
}

void SafeArea::Apply(glm::vec4 safe) {
    auto* own = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!own || !parentRectTransform) return;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const float k = parentRectTransform->Rect().width / width;
    own->SetOffsetMin({safe.x * k, safe.y * k});
    // Negative values pull the top right corner inwards: width 1000, safe.x 50 and safe.z 900
    // leave 50 pixels, so k = 0.5 gives -25.
    own->SetOffsetMax({-(width - (safe.x + safe.z)) * k, -(height - (safe.y + safe.w)) * k});
    lastSafeArea = safe;
}

}  // namespace framework
