// SpriteRenderer.h — draws a sprite in the world, tinted by a colour, optionally flipped; sorted among
// other sprites by its sorting order.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = Ref<Sprite>(sprite); }
    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // The sprite's rect in world units (pixels over pixels per unit) around its pivot.
    Bounds bounds() const override;

    static void Describe(TypeBuilder<SpriteRenderer>& b) {
        b.Name("engine::SpriteRenderer")
            .Base<Renderer>()
            .Field("_sprite", &SpriteRenderer::_sprite)
            .Field("_color", &SpriteRenderer::_color)
            .Field("_flipX", &SpriteRenderer::_flipX)
            .Field("_flipY", &SpriteRenderer::_flipY);
    }

private:
    Ref<Sprite> _sprite;
    glm::vec4 _color{1.0f};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
