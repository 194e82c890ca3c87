/*
 * Turns mark-up into styled runs in a single left-to-right pass. Parse looks for each '<', lets
 * ReadTag judge whether a well-formed tag starts there, and tracks the open tags in a StyleStack.
 * Text goes out through Append only when a tag takes effect, in the style that held before that
 * tag, so rejected tags simply remain part of the pending text. Append also gathers each link's
 * visible text. StripTags reuses the same pass, so it removes exactly the tags Parse would honour.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// ASCII only and independent of the locale; the bytes of multi-byte UTF-8 characters pass through
// unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The views point into the string given to ReadTag, so a Tag must not outlive it. A missing value
// differs from an empty one: 'size' has none, 'size=' has an empty one.
struct Tag {
    bool closing = false;
    std::string_view name;
    std::optional<std::string_view> value;
    std::size_t end = 0;  // one past the '>'
};

// Reads `<name>`, `</name>`, `<name=value>`, `<name="value">` at `at` (which holds '<').
std::optional<Tag> ReadTag(std::string_view s, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < s.size() && IsNameChar(s[i])) ++i;
    if (i == nameStart || i >= s.size()) return std::nullopt;
    tag.name = s.substr(nameStart, i - nameStart);
    if (s[i] == '=') {
        ++i;
        if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
            const char quote = s[i++];
            // Inside quotes '<' and '>' are ordinary characters, so an id such as "a>b" survives.
            // The value ends at the same kind of quote that opened it.
            const std::size_t close = s.find(quote, i);
            if (close == std::string_view::npos) return std::nullopt;
            tag.value = s.substr(i, close - i);
            i = close + 1;
        } else {
            const std::size_t valueStart = i;
            while (i < s.size() && s[i] != '>' && s[i] != '<') ++i;
            tag.value = s.substr(valueStart, i - valueStart);
        }
    }
    // An unquoted value also stops at '<', which fails here, so an unfinished tag does not swallow
    // the one after it.
    if (i >= s.size() || s[i] != '>') return std::nullopt;
    tag.end = i + 1;
    return tag;
}

std::optional<float> ParseSize(std::string_view v) {
    float size = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole value has to be a positive number: "24" and "1.5" pass, while "24px", "0", "-3"
    // and an empty value give nothing.
    if (error != std::errc() || end != v.data() + v.size() || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    return size;
}

// The open tags; each kind nests on its own.
struct StyleStack {
    std::vector<glm::vec4> colors;
    std::vector<float> sizes;
    std::vector<int> links;
    int bold = 0;
    int italic = 0;

    // The innermost open tag of each kind wins over the base. Bold and italic are depth counters
    // combined with the base, so tags can switch them on but never off when the base already has
    // them.
    TextStyle Current(const TextStyle& base) const {
        TextStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        if (!links.empty()) s.link = links.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    }
};

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

bool Pop(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        float channels[4] = {1, 1, 1, 1};
        // Two digits per channel: seven characters give three rounds and leave alpha at 1, nine
        // give four. #FF8000 becomes 255, 128 and 0 over 255, about (1, 0.502, 0, 1).
        for (std::size_t c = 0; c * 2 + 1 < v.size(); ++c) {
            const int hi = HexDigit(v[1 + c * 2]), lo = HexDigit(v[2 + c * 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    }
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    // The usual web values: green and grey are the half-bright ones, orange is #FFA500.
    static const Named kNamed[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 128 / 255.0f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    };
    for (const auto& n : kNamed)
        if (EqualsNoCase(v, n.name)) return n.color;
    return std::nullopt;
}

void RichText::Append(std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // A link index must already exist in _links. With nested links the text is credited to the
    // innermost one only, since a style holds a single link.
    if (style.link >= 0) _links[static_cast<std::size_t>(style.link)].text.append(text);
    // Merging equal neighbours keeps adjacent runs distinct: for "a", an empty bold pair and "b",
    // the empty text is skipped and "ab" ends up as one run.
    if (!_runs.empty() && _runs.back().style == style)
        _runs.back().text.append(text);
    else
        _runs.push_back({std::string(text), style});
}

RichText RichText::Parse(std::string_view s, const TextStyle& baseStyle) {
    RichText rich;
    TextStyle base = baseStyle;
    base.link = -1;  // link indices only come from tags
    StyleStack stack;
    std::size_t textStart = 0;
    std::size_t i = 0;
    while ((i = s.find('<', i)) != std::string_view::npos) {
        const auto tag = ReadTag(s, i);
        if (!tag) {
            ++i;
            continue;
        }
        // Taken before the stack changes, because the text up to this tag still belongs to the old
        // style.
        const TextStyle before = stack.Current(base);
        bool applied = false;
        if (tag->closing) {
            if (!tag->value) {
                if (EqualsNoCase(tag->name, "b"))
                    applied = Pop(stack.bold);
                else if (EqualsNoCase(tag->name, "i"))
                    applied = Pop(stack.italic);
                else if (EqualsNoCase(tag->name, "color"))
                    applied = Pop(stack.colors);
                else if (EqualsNoCase(tag->name, "size"))
                    applied = Pop(stack.sizes);
                else if (EqualsNoCase(tag->name, "link"))
                    applied = Pop(stack.links);
            }
        } else if (!tag->value) {
            if (EqualsNoCase(tag->name, "b"))
                applied = ++stack.bold > 0;
            else if (EqualsNoCase(tag->name, "i"))
                applied = ++stack.italic > 0;
        } else if (EqualsNoCase(tag->name, "color")) {
            if (auto color = ParseColor(*tag->value)) {
                stack.colors.push_back(*color);
                applied = true;
            }
        } else if (EqualsNoCase(tag->name, "size")) {
            if (auto size = ParseSize(*tag->value)) {
                stack.sizes.push_back(*size);
                applied = true;
            }
        } else if (EqualsNoCase(tag->name, "link")) {
            if (!tag->value->empty()) {
                // The index is the position in _links, so two links with the same id stay
                // separate, and the entry remains even if the link encloses no text.
                const int index = static_cast<int>(rich._links.size());
                rich._links.push_back({index, std::string(*tag->value), {}});
                stack.links.push_back(index);
                applied = true;
            }
        }
        if (!applied) {
            ++i;  // literal '<'; whatever follows may still be a tag
            continue;
        }
        // textStart moves only when a tag is accepted; a rejected '<' stays inside the span and
        // goes out with the next flush.
        rich.Append(s.substr(textStart, i - textStart), before);
        i = textStart = tag->end;
    }
    rich.Append(s.substr(textStart), stack.Current(base));
    return rich;
}

RichText RichText::Plain(std::string_view text, const TextStyle& base) {
    RichText rich;
    TextStyle style = base;
    // No link entries exist here, so an index carried in by the base would make Append reach into
    // an empty list.
    style.link = -1;
    rich.Append(text, style);
    return rich;
}

std::string RichText::StripTags(std::string_view markup) {
    return Parse(markup).VisibleText();
}

std::string RichText::VisibleText() const {
    std::string out;
    for (const auto& run : _runs) out += run.text;
    return out;
}

}  // namespace engine
