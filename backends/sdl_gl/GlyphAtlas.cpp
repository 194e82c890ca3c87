/*
 * Packs glyph bitmaps into a single one-channel texture that the texture library holds under one
 * index. Get looks a glyph up by font, codepoint and rounded size, and on a miss rasterizes it,
 * places it on the current shelf and remembers its uv rectangle. When a bitmap finds no room, the
 * atlas only marks itself full; BeginFrame does the clearing, so uvs handed out earlier in a frame
 * stay valid until the next one begins.
 */
#include "backends/sdl_gl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"

namespace engine::backend {

GlyphAtlas::GlyphAtlas(TextureLibrary& textures, int size) : _textures(textures), _size(size) {
    TextureImage image;
    image.path = "<glyphs>";
    image.width = image.height = size;
    image.channels = 1;
    image.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    _texture = _textures.Add(std::move(image));
}

void GlyphAtlas::BeginFrame() {
    if (_full) Reset();
}

// The pixels, the glyph map and the shelf cursor have to be cleared together, or remembered uvs
// would point at erased texels. References returned by Get die here.
void GlyphAtlas::Reset() {
    TextureImage& image = _textures.MutableImage(_texture);
    std::fill(image.pixels.begin(), image.pixels.end(), std::uint8_t{0});
    ++image.version;
    _glyphs.clear();
    _x = _y = 1;
    _rowHeight = 0;
    _full = false;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Font& font, char32_t codepoint, float pixelSize) {
    // Sizes are rounded to quarter pixels, so near-equal sizes share an entry: 13.1 gives 52 and
    // is rasterized at 13.0.
    const Key key{&font, codepoint, static_cast<int>(std::lround(pixelSize * 4.0f))};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    if (_full) return _none;

    const GlyphBitmap bitmap = font.RasterizeGlyph(codepoint, static_cast<float>(key.size) / 4.0f);
    Glyph glyph;
    if (bitmap.width > 0 && bitmap.height > 0) {
        // One texel stays free around each bitmap. At size 2048 with _x at 2000, a bitmap 47 wide
        // still fits (2048), while one 48 wide starts a new shelf.
        if (_x + bitmap.width + 1 > _size) {  // next shelf
            _x = 1;
            _y += _rowHeight + 1;
            _rowHeight = 0;
        }
        if (bitmap.width + 2 > _size || _y + bitmap.height + 1 > _size) {
            _full = true;
            return _none;
        }
        TextureImage& image = _textures.MutableImage(_texture);
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.alpha.begin() + row * bitmap.width, bitmap.width,
                        image.pixels.begin() + (static_cast<std::ptrdiff_t>(_y + row) * _size + _x));
        ++image.version;
        const float inv = 1.0f / static_cast<float>(_size);
        glyph.uvMin = glm::vec2(static_cast<float>(_x), static_cast<float>(_y)) * inv;
        glyph.uvMax = glm::vec2(static_cast<float>(_x + bitmap.width), static_cast<float>(_y + bitmap.height)) * inv;
        glyph.empty = false;
        _x += bitmap.width + 1;
        _rowHeight = std::max(_rowHeight, bitmap.height);
    }
    // Blank glyphs are stored too, with empty left true, so they are rasterized once. Map nodes
    // don't move on rehash, so earlier references survive this insertion.
    return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine::backend
