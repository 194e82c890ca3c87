/*
 * Holds the images a draw list refers to by index. Find maps a path to an index and decodes the
 * file on first use, while SoftDot computes its image once; both store through Add. Images are
 * only appended, so an index stays valid for the library's life.
 */
#include "backends/sdl_gl/TextureLibrary.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl_gl/ImageFiles.h"
#include "engine/core/Log.h"

namespace engine::backend {

TextureLibrary::TextureLibrary() {
    // This must be the first image, since kWhite is index 0. Its four bytes fill the default size
    // of 1 by 1.
    TextureImage white;
    white.path = "<white>";
    white.pixels = {255, 255, 255, 255};
    _images.push_back(std::move(white));
}

int TextureLibrary::Find(std::string_view path, const std::filesystem::path& assetsRoot) {
    if (path.empty()) return kWhite;
    std::string key(path);
    if (auto it = _byPath.find(key); it != _byPath.end()) return it->second;

    std::filesystem::path file(key);
    if (file.is_relative()) file = assetsRoot / file;
    TextureImage image;
    image.path = key;
    std::string error;
    int index = kWhite;
    if (ReadImageRgba(file, image.width, image.height, image.pixels, error)) {
        index = Add(std::move(image));
    } else {
        Debug::LogWarning("Texture '" + key + "' cannot be read (" + error + "); drawing it plain white");
    }
    // Failures are stored too, as kWhite, so a bad path is not read again.
    _byPath.emplace(std::move(key), index);
    return index;
}

int TextureLibrary::Add(TextureImage image) {
    // Growing the vector can move the images, so references from Image or MutableImage do not
    // outlast an Add.
    _images.push_back(std::move(image));
    return static_cast<int>(_images.size()) - 1;
}

int TextureLibrary::SoftDot() {
    if (_softDot >= 0) return _softDot;
    constexpr int kSize = 32;
    TextureImage image;
    image.path = "<soft dot>";
    image.width = image.height = kSize;
    image.pixels.resize(static_cast<std::size_t>(kSize * kSize * 4), 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // A solid core (a fifth of the radius) easing to nothing at the rim: even at a few pixels
            // across the quad reads as a round dot, never as a square.
            const float dx = (static_cast<float>(x) + 0.5f) / (kSize * 0.5f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            // At distance 0.2 from the centre t is 1 and alpha 255; at 0.6 t is 0.5 and alpha
            // about 128; from 1 outwards both are 0.
            const float t = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) / 0.8f, 0.0f, 1.0f);
            image.pixels[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] =
                static_cast<std::uint8_t>(t * t * (3.0f - 2.0f * t) * 255.0f + 0.5f);
        }
    _softDot = Add(std::move(image));
    return _softDot;
}

}  // namespace engine::backend
