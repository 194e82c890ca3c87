#include "backends/sdl_gl/TextureLibrary.h"

#include "backends/sdl_gl/ImageFiles.h"
#include "engine/core/Log.h"

namespace engine::backend {

TextureLibrary::TextureLibrary() {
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
    _byPath.emplace(std::move(key), index);
    return index;
}

int TextureLibrary::Add(TextureImage image) {
    _images.push_back(std::move(image));
    return static_cast<int>(_images.size()) - 1;
}

}  // namespace engine::backend
