/*
 * Works out a sprite's world bounds from its pixel size, pivot and flips.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = _sprite.Get();
    if (!s || s->PixelsPerUnit() <= 0.0f) return Renderer::bounds();
    const glm::vec2 size = s->Size() / s->PixelsPerUnit();
    glm::vec2 pivot = s->Pivot();
    // A flip mirrors about the pivot: 0.25 acts as 0.75, so the centre moves from +0.25 to -0.25
    // of the width.
    if (_flipX) pivot.x = 1.0f - pivot.x;
    if (_flipY) pivot.y = 1.0f - pivot.y;
    const glm::vec2 centre = (glm::vec2(0.5f) - pivot) * size;
    return Bounds(glm::vec3(centre, 0.0f), glm::vec3(size, 0.0f)).Transformed(GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
