/*
 * Lays text out in stages, each reading the arrays built by the one before. The parsed runs get
 * fonts and metrics, then become a flat list of items with advances and kerning. Line breaking
 * turns the items into spans of indices, spans become line boxes stacked from y = 0, and only once
 * the total height is known are the lines aligned and the glyphs placed. Link boxes are gathered
 * last from the finished glyphs, and FindLinkAt later queries the same result.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/RichText.h"

namespace engine {

namespace {

// Lets a line exactly as wide as the rectangle fit despite float rounding.
constexpr float kFitSlack = 1e-3f;
constexpr int kTabSpaces = 4;

// Entry r belongs to run r of the parsed text, so metrics are fetched once per run; one extra
// entry at the end sizes lines that have no item to take a run from.
struct RunInfo {
    const Font* font = nullptr;
    TextStyle style;
    FontMetrics metrics;
};

struct Item {
    char32_t codepoint = 0;
    int run = 0;
    float advance = 0;
    float kern = 0;  // against the previous item; dropped at a line start
    bool blank = false;
    bool newline = false;
};

struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;         // items emitted: [begin, end)
    std::size_t metricsRun = 0;  // run that sizes an empty line
    float width = 0;
};

// These are the only places a line may wrap between words. A no-break space is not among them, so
// it holds its neighbours together.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

}  // namespace

LayoutResult TextLayout::Layout(std::string_view text, const LayoutSettings& settings) {
    const std::shared_ptr<const Font> regular = settings.font ? settings.font : Font::Default();
    const std::shared_ptr<const Font> bold = settings.boldFont ? settings.boldFont : Font::DefaultBold();

    TextStyle base;
    base.color = settings.color;
    base.size = settings.fontSize;
    const RichText rich = settings.richText ? RichText::Parse(text, base) : RichText::Plain(text, base);

    std::vector<RunInfo> runs;
    runs.reserve(rich.Runs().size() + 1);
    for (const auto& run : rich.Runs()) {
        const Font* font = run.style.bold ? bold.get() : regular.get();
        runs.push_back({font, run.style, font->Metrics(run.style.size)});
    }
    // Sizes an empty text or an empty last line.
    const int trailingRun = static_cast<int>(runs.size());
    runs.push_back({regular.get(), base, regular->Metrics(base.size)});
    // An empty last line takes the style of the text before it; the base style remains only when
    // there is no text at all.
    if (trailingRun > 0) runs.back() = runs[static_cast<std::size_t>(trailingRun - 1)];

    // Codepoints with their advances and kerning.
    std::vector<Item> items;
    // An upper bound, as each codepoint consumes at least one byte.
    items.reserve(text.size());
    for (std::size_t r = 0; r < rich.Runs().size(); ++r) {
        const std::string& s = rich.Runs()[r].text;
        const RunInfo& info = runs[r];
        for (std::size_t pos = 0; pos < s.size();) {
            const char32_t cp = DecodeUtf8At(s, pos);
            // Dropped entirely, so "\r\n" breaks a line just as "\n" does.
            if (cp == U'\r') continue;
            Item item;
            item.codepoint = cp;
            item.run = static_cast<int>(r);
            if (cp == U'\n') {
                item.newline = true;
                items.push_back(item);
                continue;
            }
            item.blank = IsBlank(cp);
            item.advance = cp == U'\t' ? kTabSpaces * info.font->Advance(U' ', info.style.size)
                                       : info.font->Advance(cp, info.style.size);
            if (!items.empty() && !items.back().newline) {
                const Item& prev = items.back();
                const RunInfo& prevInfo = runs[static_cast<std::size_t>(prev.run)];
                // A kerning value belongs to one font at one size, so pairs that straddle a change
                // of either get none. A mere colour change keeps it.
                if (prevInfo.font == info.font && prevInfo.style.size == info.style.size)
                    item.kern = info.font->Kerning(prev.codepoint, cp, info.style.size);
            }
            items.push_back(item);
        }
    }

    LayoutResult result;

    // Width of [begin, end) without its trailing blanks.
    auto contentWidth = [&](std::size_t begin, std::size_t end) {
        while (end > begin && items[end - 1].blank) --end;
        float w = 0;
        for (std::size_t i = begin; i < end; ++i) w += (i > begin ? items[i].kern : 0) + items[i].advance;
        return w;
    };

    // Lines: split at newlines, then wrap greedily at blanks, and inside a word too wide for a line alone.
    std::vector<LineSpan> spans;
    const bool wrap = settings.wordWrap;
    const float maxWidth = settings.width + kFitSlack;
    std::size_t paraStart = 0;
    while (true) {
        std::size_t paraEnd = paraStart;
        while (paraEnd < items.size() && !items[paraEnd].newline) ++paraEnd;
        // An empty line is sized by the run of the newline that ends it, or by the extra last
        // entry at the end of the text.
        const std::size_t sizingRun = paraEnd < items.size() ? static_cast<std::size_t>(items[paraEnd].run)
                                                             : static_cast<std::size_t>(trailingRun);
        result.preferredWidth = std::max(result.preferredWidth, contentWidth(paraStart, paraEnd));

        std::size_t lineStart = paraStart;
        // Runs at least once, so an empty paragraph still yields a line. With advances of 10, no
        // kerning and width 45, "ab cd" reaches 40 after 'c'; 'd' would make 50, so the line ends
        // after "ab" and the next starts at 'c'.
        do {
            std::size_t lineEnd = paraEnd, next = paraEnd;
            std::size_t breakAt = paraEnd;  // first blank after the last word that fits
            float x = 0;
            for (std::size_t j = lineStart; j < paraEnd; ++j) {
                const Item& item = items[j];
                const float step = (j > lineStart ? item.kern : 0) + item.advance;
                if (item.blank) {
                    // Blanks never trigger a wrap themselves and may hang past the edge. Those at
                    // the line start set no break, since breaking there would leave a line of
                    // blanks only.
                    if (j > lineStart && !items[j - 1].blank) breakAt = j;
                } else if (wrap && j > lineStart && x + step > maxWidth) {
                    if (breakAt != paraEnd) {
                        lineEnd = breakAt;
                        next = breakAt;
                        while (next < paraEnd && items[next].blank) ++next;
                    } else {
                        // No earlier break exists, so the word is cut before this item. The j >
                        // lineStart test guarantees that each line takes at least one item and the
                        // loop advances.
                        lineEnd = next = j;
                    }
                    break;
                }
                x += step;
            }
            spans.push_back({lineStart, lineEnd, sizingRun, contentWidth(lineStart, lineEnd)});
            lineStart = next;
        } while (lineStart < paraEnd);

        // A final newline does not stop the loop here: the next round finds an empty paragraph, so
        // "a\n" gives two lines.
        if (paraEnd >= items.size()) break;
        paraStart = paraEnd + 1;
    }

    // Line boxes: each as tall as its largest run.
    result.lines.reserve(spans.size());
    float y = 0;
    for (const LineSpan& span : spans) {
        FontMetrics m;
        if (span.begin == span.end) {
            m = runs[span.metricsRun].metrics;
        } else {
            for (std::size_t i = span.begin; i < span.end; ++i) {
                const FontMetrics& rm = runs[static_cast<std::size_t>(items[i].run)].metrics;
                m.ascent = std::max(m.ascent, rm.ascent);
                m.descent = std::max(m.descent, rm.descent);
                m.lineGap = std::max(m.lineGap, rm.lineGap);
            }
        }
        const float natural = m.LineHeight();
        const float height = natural * settings.lineSpacing;
        LineBox line;
        line.y = y;
        line.height = height;
        // Extra spacing is split evenly above and below the natural box. With natural height 20,
        // ascent 15 and spacing 1.5, the height is 30 and the baseline lies 5 + 15 = 20 below the
        // top.
        line.baseline = y + (height - natural) * 0.5f + m.ascent;
        line.width = span.width;
        result.lines.push_back(line);
        y += height;
    }
    result.totalHeight = y;

    float offsetY = 0;
    // Text taller than the rectangle gives a negative offset: height 100 with 140 of text starts
    // at -20 and overflows equally at both ends.
    if (settings.vertical == VerticalAlignment::Middle)
        offsetY = (settings.height - result.totalHeight) * 0.5f;
    else if (settings.vertical == VerticalAlignment::Bottom)
        offsetY = settings.height - result.totalHeight;

    // Glyphs.
    result.glyphs.reserve(items.size());
    for (std::size_t l = 0; l < spans.size(); ++l) {
        LineBox& line = result.lines[l];
        line.y += offsetY;
        line.baseline += offsetY;
        if (settings.horizontal == HorizontalAlignment::Center)
            line.x = (settings.width - line.width) * 0.5f;
        else if (settings.horizontal == HorizontalAlignment::Right)
            line.x = settings.width - line.width;
        line.firstGlyph = static_cast<int>(result.glyphs.size());

        float pen = line.x;
        for (std::size_t i = spans[l].begin; i < spans[l].end; ++i) {
            const Item& item = items[i];
            const RunInfo& run = runs[static_cast<std::size_t>(item.run)];
            // The same rule contentWidth uses, so the drawn line matches the width it was aligned
            // by.
            if (i > spans[l].begin) pen += item.kern;
            GlyphQuad q;
            q.codepoint = item.codepoint;
            if (!item.blank) {
                const GlyphBox box = run.font->GlyphBounds(item.codepoint, run.style.size);
                q.x = pen + static_cast<float>(box.offsetX);
                q.y = line.baseline + static_cast<float>(box.offsetY);
                q.w = static_cast<float>(box.width);
                q.h = static_cast<float>(box.height);
            } else {
                q.x = pen;
                q.y = line.baseline;
            }
            q.color = run.style.color;
            q.link = run.style.link;
            q.penX = pen;
            q.advance = item.advance;
            q.baseline = line.baseline;
            q.size = run.style.size;
            q.bold = run.style.bold;
            q.italic = run.style.italic;
            q.font = run.font;
            q.line = static_cast<int>(l);
            result.glyphs.push_back(q);
            pen += item.advance;
        }
        line.glyphCount = static_cast<int>(result.glyphs.size()) - line.firstGlyph;
    }

    // Link boxes, one per line segment.
    result.links.reserve(rich.Links().size());
    // Links keep their parse order, so a glyph's link value indexes this list directly. A link
    // without glyphs keeps an empty box list.
    for (const TextLink& link : rich.Links()) result.links.push_back({link.index, link.id, link.text, {}});
    std::vector<int> lastLine(result.links.size(), -1);
    for (const GlyphQuad& g : result.glyphs) {
        if (g.link < 0) continue;
        const auto k = static_cast<std::size_t>(g.link);
        auto& boxes = result.links[k].boxes;
        // Glyphs are stored line by line, so a changed line number means the link has wrapped and
        // needs a new box; otherwise the last box grows to cover this glyph.
        if (lastLine[k] != g.line) {
            const LineBox& line = result.lines[static_cast<std::size_t>(g.line)];
            boxes.push_back({g.penX, line.y, g.advance, line.height});
            lastLine[k] = g.line;
        } else {
            TextBox& box = boxes.back();
            const float right = std::max(box.x + box.width, g.penX + g.advance);
            box.x = std::min(box.x, g.penX);
            box.width = right - box.x;
        }
    }
    return result;
}

int FindLinkAt(const LayoutResult& layout, glm::vec2 p) {
    // Tests individual glyphs rather than the merged link boxes, so a nested link answers with its
    // own index. Where advances overlap through kerning, the earlier glyph wins.
    for (const GlyphQuad& g : layout.glyphs) {
        if (g.link < 0) continue;
        const LineBox& line = layout.lines[static_cast<std::size_t>(g.line)];
        if (TextBox{g.penX, line.y, g.advance, line.height}.Contains(p)) return g.link;
    }
    return -1;
}

}  // namespace engine
