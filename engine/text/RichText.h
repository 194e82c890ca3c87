// RichText.h — the mark-up of the game's texts, parsed into styled runs.
//
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=red> … </color>   <b>…</b>   <i>…</i>   <size=N>…</size>
//   <link="id">…</link> (or <link=id>)
//
// Tag names and colour names ignore case; values may be quoted. Each kind of tag nests on its own stack, so a
// closing tag ends the innermost open tag of its kind. A tag that is unknown, malformed, or closes nothing
// stays in the text as typed; tags left open run to the end.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool bold = false;
    bool italic = false;
    float size = 16.0f;  // em size in pixels
    int link = -1;       // index into RichText::Links(), -1 outside links

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8, tags removed
    TextStyle style;
};

struct TextLink {
    int index = -1;
    std::string id;
    std::string text;  // the visible text between the tags
};

class RichText {
public:
    // `base` gives the colour and size outside any tag.
    static RichText Parse(std::string_view markup, const TextStyle& base = {});
    // The whole text as one run, tags and all (rich text switched off).
    static RichText Plain(std::string_view text, const TextStyle& base = {});
    static std::string StripTags(std::string_view markup);

    // Named colours (red, green, blue, white, black, yellow, orange, cyan, magenta, grey/gray) and
    // #RRGGBB[AA].
    static std::optional<glm::vec4> ParseColor(std::string_view value);

    const std::vector<TextRun>& Runs() const { return _runs; }
    const std::vector<TextLink>& Links() const { return _links; }
    std::string VisibleText() const;

private:
    void Append(std::string_view text, const TextStyle& style);

    std::vector<TextRun> _runs;  // adjacent runs always differ in style; none is empty
    std::vector<TextLink> _links;
};

}  // namespace engine
