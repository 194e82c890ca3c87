// TextTypingTrack.h — reveals a text one character (UTF-8 code point) at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/detail/Track.h"

namespace engine::tween::detail {

class TextTypingTrack final : public Track {
public:
    TextTypingTrack(std::function<void(const std::string&)> setter, std::string text);

    void Capture(bool relative, bool from) override;
    void Apply(float progress) override;

    // Byte lengths of the prefixes that show 0, 1, 2... visible characters. A rich-text tag (<b>, </color>)
    // counts as no character and comes out whole with the character after it, or at the end.
    static std::vector<std::size_t> RevealPoints(const std::string& text);

private:
    std::function<void(const std::string&)> _setter;
    std::string _text;
    std::vector<std::size_t> _points;
    int _shown = -1;
};

}  // namespace engine::tween::detail
