/*
 * Converts between image files and tightly packed RGBA8 vectors, through stb copies compiled with
 * internal linkage.
 */
#include "backends/sdl_gl/ImageFiles.h"

// The implementations stay private to this file: the engine compiles stb_truetype on its own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::backend {

bool ReadImageRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error) {
    int channels = 0;
    // The final 4 makes stb expand any source to four channels, so the buffer size below never
    // depends on `channels`.
    stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
        return false;
    }
    // Copied before the free, since stb owns `data`.
    rgba.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

bool WritePngRgba(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widening before multiplying avoids int overflow. A 2 by 2 image needs 16 bytes; a longer
    // vector is accepted and its tail ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine::backend
