// TextLayout.h — rich text laid out in a rectangle with real font metrics.
//
// The same result drives the headless run and the window: the renderer draws each GlyphQuad from a glyph
// atlas (Font::RasterizeGlyph of quad.font at quad.size), and link hit-tests read the same boxes. Coordinates
// are local to the rectangle: origin at its top-left, y growing down.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct LayoutSettings {
    float fontSize = 16.0f;  // em size in pixels; <size=N> overrides it
    float width = 0;         // the rectangle
    float height = 0;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wordWrap = true;
    float lineSpacing = 1.0f;  // multiple of the font's natural line height
    bool richText = true;      // off: tags are shown as typed
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Font> font;      // null: Font::Default()
    std::shared_ptr<const Font> boldFont;  // null: Font::DefaultBold()
};

struct TextBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Half-open, so boxes that touch never both contain a point.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

struct GlyphQuad {
    char32_t codepoint = 0;
    // The bitmap's quad; zero-sized for blanks such as spaces.
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    glm::vec4 color{1.0f};
    int link = -1;
    float penX = 0;  // pen position on the baseline; the glyph owns [penX, penX + advance)
    float advance = 0;
    float baseline = 0;
    float size = 0;
    bool bold = false;
    bool italic = false;         // drawn slanted by the renderer; metrics are upright ones
    const Font* font = nullptr;  // fonts live in Font::Load's cache for the whole run
    int line = 0;
};

struct LineBox {
    float x = 0;       // where the line's content starts after alignment
    float y = 0;       // top
    float width = 0;   // content width, trailing blanks excluded
    float height = 0;  // natural height times line spacing
    float baseline = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct LinkLayout {
    int index = -1;
    std::string id;
    std::string text;
    std::vector<TextBox> boxes;  // one per line the link covers, each the line's full height
};

struct LayoutResult {
    std::vector<GlyphQuad> glyphs;
    std::vector<LineBox> lines;
    std::vector<LinkLayout> links;
    float preferredWidth = 0;  // widest line without wrapping
    float totalHeight = 0;     // height of the lines as laid out
};

class TextLayout {
public:
    static LayoutResult Layout(std::string_view text, const LayoutSettings& settings);
};

// The link whose glyph boxes (advance wide, line high) contain the point, or -1.
int FindLinkAt(const LayoutResult& layout, glm::vec2 localPoint);

}  // namespace engine
