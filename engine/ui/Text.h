// Text.h — a (rich) text laid out in its RectTransform with engine::TextLayout.
//
// The layout is made on demand and kept until the text, its settings or the rectangle's size change; the
// renderer draws its glyph quads (local to the rectangle's top-left, y down) in canvas units. Links
// (<link="id">…</link>) can be hit-tested at a screen point.
#pragma once

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic, public ILayoutElement {
public:
    Text() = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool IsRichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap) { _wordWrap = wrap; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    // A TrueType file; empty for the default font. Throws FontLoadError when it cannot be read.
    const std::string& FontPath() const { return _font; }
    void SetFontPath(std::string path) { _font = std::move(path); }

    // The layout for the current text and rectangle.
    const LayoutResult& Layout() const;

    // The link under a screen point (camera null for an overlay canvas), or -1.
    int FindIntersectingLink(glm::vec2 screenPoint, const Camera* camera) const;
    int FindIntersectingLink(glm::vec3 screenPoint, const Camera* camera) const {
        return FindIntersectingLink(glm::vec2(screenPoint), camera);
    }
    int LinkCount() const { return static_cast<int>(Layout().links.size()); }
    // The id of link i; throws std::out_of_range for a bad index.
    const std::string& LinkId(int index) const;
    const std::string& LinkText(int index) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;   // the widest line without wrapping
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;  // the lines' height at the current width
    float FlexibleHeight() const override { return -1; }

    static void Describe(TypeBuilder<Text>& b) {
        b.Name("engine::Text")
            .Base<Graphic>()
            .Field("_text", &Text::_text)
            .Field("_font", &Text::_font)
            .Field("_fontSize", &Text::_fontSize)
            .Field("_alignment", &Text::_alignment)
            .Field("_richText", &Text::_richText)
            .Field("_wordWrap", &Text::_wordWrap)
            .Field("_lineSpacing", &Text::_lineSpacing)
            .Command("SetText", &Text::SetText);
    }

private:
    LayoutSettings Settings(float width, float height, bool wrap) const;
    struct Cache {
        std::string text;
        LayoutSettings settings;
        LayoutResult result;
        bool valid = false;
    };
    static const LayoutResult& Cached(Cache& cache, const std::string& text, const LayoutSettings& settings);

    std::string _text;
    std::string _font;
    float _fontSize = 36.0f;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _richText = true;
    bool _wordWrap = true;
    float _lineSpacing = 1.0f;

    mutable Cache _layout;
    mutable Cache _unwrapped;
};

}  // namespace engine
