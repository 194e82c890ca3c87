/*
 * Types a text by handing the setter ever longer prefixes. RevealPoints works out the allowed cut
 * positions once, and Apply turns progress into an index among them, calling the setter only when
 * that index changes.
 */
#include "engine/tween/detail/TextTypingTrack.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

// _points is built from the stored _text, so _text must stay declared before it.
TextTypingTrack::TextTypingTrack(std::function<void(const std::string&)> setter, std::string text)
    : _setter(std::move(setter)), _text(std::move(text)), _points(RevealPoints(_text)) {}

std::vector<std::size_t> TextTypingTrack::RevealPoints(const std::string& text) {
    std::vector<std::size_t> points{0};
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        // One code point: a lead byte and its continuation bytes.
        ++i;
        while (i < n && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        points.push_back(i);
    }
    // Tags after the last character come with it.
    if (points.size() > 1) points.back() = n;
    return points;
}

// No count equals -1, so the next Apply writes even an empty prefix.
void TextTypingTrack::Capture(bool, bool) { _shown = -1; }

void TextTypingTrack::Apply(float progress) {
    const int visible = static_cast<int>(_points.size()) - 1;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // The small addend keeps float rounding from losing a character that is just due.
    const int count = std::clamp(static_cast<int>(std::floor(p * static_cast<float>(visible) + 1e-4f)), 0, visible);
    if (count == _shown) return;
    _shown = count;
    if (_setter) _setter(_text.substr(0, _points[static_cast<std::size_t>(count)]));
}

}  // namespace engine::tween::detail
