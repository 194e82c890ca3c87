// GlyphAtlas.h — glyph bitmaps packed into one coverage texture, rasterized on first use with
// Font::RasterizeGlyph, in shelves. When the atlas is full it starts over at the next frame (every glyph is
// drawn again from the fonts), so any mix of texts and sizes keeps working.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/glm.hpp>

#include "backends/sdl_gl/TextureLibrary.h"

namespace engine {
class Font;
}

namespace engine::backend {

class GlyphAtlas {
public:
    struct Glyph {
        glm::vec2 uvMin{0.0f};  // uv of the bitmap's top-left
        glm::vec2 uvMax{0.0f};
        bool empty = true;  // nothing to draw (a blank, or no room this frame)
    };

    GlyphAtlas(TextureLibrary& textures, int size = 2048);

    int TextureIndex() const { return _texture; }
    // The glyph of `codepoint` at `pixelSize` em pixels.
    const Glyph& Get(const Font& font, char32_t codepoint, float pixelSize);
    // Called before each frame is built: starts over if the last frame ran out of room.
    void BeginFrame();
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    struct Key {
        const Font* font;
        char32_t codepoint;
        int size;  // quarter pixels
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.font) ^ (std::size_t(k.codepoint) * 0x9E3779B97F4A7C15ull) ^
                   (std::size_t(k.size) << 40);
        }
    };
    void Reset();

    TextureLibrary& _textures;
    int _texture;
    int _size;
    int _x = 1, _y = 1, _rowHeight = 0;
    bool _full = false;
    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    Glyph _none;
};

}  // namespace engine::backend
