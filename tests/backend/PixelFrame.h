// PixelFrame.h — a drawn frame read back from the window, and what the shipped game's colours mean in it:
// the alien's green inner body and the human's X-ray bones, which only the scanner's glass shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "backends/sdl_gl/SdlGlBackend.h"

namespace engine::testing {

// Screen coordinates as the engine counts them: pixels from the bottom-left corner.
class PixelFrame {
public:
    static PixelFrame Read(backend::SdlGlBackend& window) {
        PixelFrame f;
        const glm::ivec2 size = window.Renderer().FrameSize();
        f.width = size.x;
        f.height = size.y;
        f.rgba = window.Renderer().ReadPixels(0, 0, size.x, size.y);  // top row first
        return f;
    }

    glm::ivec3 At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

    // Pixels of a kind inside a rectangle (min x, min y, max x, max y; clipped to the frame).
    int Count(glm::ivec4 rect, const std::function<bool(glm::ivec3)>& kind) const {
        int n = 0;
        ForEach(rect, [&](int x, int y) { n += kind(At(x, y)) ? 1 : 0; });
        return n;
    }
    template <class F>
    void ForEach(glm::ivec4 rect, F&& f) const {
        for (int y = std::max(rect.y, 0); y <= std::min(rect.w, height - 1); ++y)
            for (int x = std::max(rect.x, 0); x <= std::min(rect.z, width - 1); ++x) f(x, y);
    }

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The alien's inner body, lit or in shade, behind the faint glass: a strong, yellowish green.
inline bool IsAlienInner(glm::ivec3 p) { return p.g > 80 && p.g * 10 > p.r * 16 && p.g * 10 > p.b * 22; }
// The human's inner body: bones glowing near white with a cold tint (plain white is the interface's).
inline bool IsHumanBone(glm::ivec3 p) {
    return p.r > 170 && p.g > 195 && p.b > 220 && p.b - p.r >= 14 && p.g - p.r >= 6;
}
inline bool IsInnerBody(glm::ivec3 p) { return IsAlienInner(p) || IsHumanBone(p); }

inline glm::ivec4 Around(glm::vec2 centre, glm::vec2 half) {
    return {static_cast<int>(centre.x - half.x), static_cast<int>(centre.y - half.y),
            static_cast<int>(centre.x + half.x), static_cast<int>(centre.y + half.y)};
}

}  // namespace engine::testing
