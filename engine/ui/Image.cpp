/*
 * Works out a sprite's size in canvas units and fits it to the rectangle; layouts, resizing and
 * drawing all start from NativeSize.
 */
#include "engine/ui/Image.h"

#include "engine/math/MathUtil.h"

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

glm::vec2 Image::NativeSize() const {
    const Sprite* sprite = _sprite.Get();
    if (!sprite) return glm::vec2(0.0f);
    const float ppu = sprite->PixelsPerUnit() > 0 ? sprite->PixelsPerUnit() : 100.0f;
    // A sprite of 64 pixels at 200 pixels per unit becomes 32 units.
    return sprite->Size() * (100.0f / ppu);
}

void Image::SetNativeSize() {
    if (!_sprite.Get()) return;
    const glm::vec2 size = NativeSize();
    RectTransform& rt = GetRectTransform();
    // Size delta is relative to the span between the anchors, so they must coincide for it to be
    // the actual size.
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta(size);
}

UiRect Image::DrawingRect() const {
    const UiRect r = GetRectTransform().Rect();
    const glm::vec2 native = NativeSize();
    if (!_preserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteAspect = native.x / native.y;
    const float rectAspect = r.width / r.height;
    UiRect out = r;
    const glm::vec2 pivot = GetRectTransform().Pivot();
    // The wider sprite keeps the full width: 2:1 in 100 by 100 is drawn 50 high, and the pivot
    // decides how the other 50 is split.
    if (spriteAspect > rectAspect) {
        out.height = r.width / spriteAspect;
        out.y = r.y + (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteAspect;
        out.x = r.x + (r.width - out.width) * pivot.x;
    }
    return out;
}

}  // namespace engine
