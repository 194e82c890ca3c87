// Sprite.h — a picture cut from a texture: the texture's asset path, the pixel rectangle in it and the
// pivot. A data asset ("engine::Sprite"), shared by every image that names it.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Sprite final : public DataAsset {
public:
    Sprite() = default;
    Sprite(std::string texture, glm::vec4 rect, glm::vec2 pivot = glm::vec2(0.5f))
        : _texture(std::move(texture)), _rect(rect), _pivot(pivot) {}

    const std::string& Texture() const { return _texture; }
    // x, y, width, height in texture pixels (y from the bottom).
    glm::vec4 Rect() const { return _rect; }
    glm::vec2 Size() const { return {_rect.z, _rect.w}; }
    glm::vec2 Pivot() const { return _pivot; }  // fractions of the rect
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // Left, bottom, right, top in pixels, for sliced drawing.
    glm::vec4 Border() const { return _border; }

    static void Describe(TypeBuilder<Sprite>& b) {
        b.Name("engine::Sprite")
            .Field("_texture", &Sprite::_texture)
            .Field("_rect", &Sprite::_rect)
            .Field("_pivot", &Sprite::_pivot)
            .Field("_pixelsPerUnit", &Sprite::_pixelsPerUnit)
            .Field("_border", &Sprite::_border);
    }

private:
    std::string _texture;
    glm::vec4 _rect{0.0f};
    glm::vec2 _pivot{0.5f};
    float _pixelsPerUnit = 100.0f;
    glm::vec4 _border{0.0f};
};

}  // namespace engine
