// TextureLibrary.h — the pictures the frame draws, on the CPU side: decoded once per path from the assets
// folder and numbered, so a draw list refers to a texture by index. GlRenderer uploads each image when its
// version changes. Index 0 is plain white (a sprite without a picture draws its colour); a path that
// cannot be read is logged once and draws white.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::backend {

struct TextureImage {
    std::string path;
    int width = 1;
    int height = 1;
    int channels = 4;  // 4: RGBA8; 1: coverage (the glyph atlas)
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;  // bumped whenever the pixels change
};

class TextureLibrary {
public:
    static constexpr int kWhite = 0;

    TextureLibrary();

    // The index of the picture at `path` (inside `assetsRoot` unless absolute), read on first use.
    int Find(std::string_view path, const std::filesystem::path& assetsRoot);
    // Adds an image made in code (the glyph atlas) and returns its index.
    int Add(TextureImage image);
    // The particles' sprite: white, opaque in the middle and fading smoothly to nothing at the rim of its
    // disc. Made on first use.
    int SoftDot();

    const TextureImage& Image(int index) const { return _images[static_cast<std::size_t>(index)]; }
    TextureImage& MutableImage(int index) { return _images[static_cast<std::size_t>(index)]; }
    int Count() const { return static_cast<int>(_images.size()); }

private:
    std::vector<TextureImage> _images;
    std::unordered_map<std::string, int> _byPath;
    int _softDot = -1;
};

}  // namespace engine::backend
