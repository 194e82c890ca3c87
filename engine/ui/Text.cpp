/*
 * Layouts are computed lazily: the setters just store fields, and the next read compares text and
 * settings with those of the cached result. Two caches are kept, one for the actual rectangle and
 * one for the unwrapped width, so that asking for one does not evict the other. Link queries go
 * through the same cached layout.
 */
#include "engine/ui/Text.h"

#include <array>
#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

namespace {

// Any setting that Settings fills in must be compared here, or changing it would leave a stale
// layout in the cache.
bool SameSettings(const LayoutSettings& a, const LayoutSettings& b) {
    return a.fontSize == b.fontSize && a.width == b.width && a.height == b.height && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.wordWrap == b.wordWrap && a.lineSpacing == b.lineSpacing &&
           a.richText == b.richText && a.color == b.color && a.font == b.font && a.boldFont == b.boldFont;
}

}  // namespace

LayoutSettings Text::Settings(float width, float height, bool wrap) const {
    LayoutSettings s;
    s.fontSize = _fontSize;
    s.width = width;
    s.height = height;
    // Relies on TextAlignment being listed row by row, three to a row: Right is 5, giving column 2
    // and row 1.
    const int a = static_cast<int>(_alignment);
    s.horizontal = static_cast<HorizontalAlignment>(a % 3);
    s.vertical = static_cast<VerticalAlignment>(a / 3);
    s.wordWrap = wrap;
    s.lineSpacing = _lineSpacing;
    s.richText = _richText;
    s.color = Color();
    if (!_font.empty()) s.font = Font::Load(_font);
    return s;
}

// The returned reference points into the cache, so the next layout made in that cache overwrites
// what it refers to.
const LayoutResult& Text::Cached(Cache& cache, const std::string& text, const LayoutSettings& settings) {
    if (!cache.valid || cache.text != text || !SameSettings(cache.settings, settings)) {
        cache.result = TextLayout::Layout(text, settings);
        cache.text = text;
        cache.settings = settings;
        cache.valid = true;
    }
    return cache.result;
}

const LayoutResult& Text::Layout() const {
    const UiRect r = GetRectTransform().Rect();
    return Cached(_layout, _text, Settings(r.width, r.height, _wordWrap));
}

float Text::PreferredWidth() const {
    // Zero sizes keep the rectangle out of the key, so resizing does not force a new measurement.
    return Cached(_unwrapped, _text, Settings(0.0f, 0.0f, false)).preferredWidth;
}

float Text::PreferredHeight() const { return Layout().totalHeight; }

int Text::FindIntersectingLink(glm::vec2 screenPoint, const Camera* camera) const {
    const RectTransform& rt = GetRectTransform();
    std::array<glm::vec3, 4> corners;
    rt.GetWorldCorners(corners);
    const auto view = UiCameraView(camera);
    const auto hit = HitRectangle(corners, screenPoint, view ? &*view : nullptr);
    if (!hit) return -1;
    const UiRect r = rt.Rect();
    // The layout's space: origin at the top-left, y down.
    const glm::vec2 local(hit->fraction.x * r.width, (1.0f - hit->fraction.y) * r.height);
    // In a rectangle 200 wide and 40 high, a hit at fraction (0.5, 0.75) becomes (100, 10).
    return FindLinkAt(Layout(), local);
}

const std::string& Text::LinkId(int index) const {
    const auto& links = Layout().links;
    // Negative indices are rejected before the cast, which would turn them into huge unsigned
    // ones.
    if (index < 0 || index >= static_cast<int>(links.size()))
        throw std::out_of_range("Text has no link " + std::to_string(index));
    return links[static_cast<std::size_t>(index)].id;
}

const std::string& Text::LinkText(int index) const {
    const auto& links = Layout().links;
    if (index < 0 || index >= static_cast<int>(links.size()))
        throw std::out_of_range("Text has no link " + std::to_string(index));
    return links[static_cast<std::size_t>(index)].text;
}

}  // namespace engine
