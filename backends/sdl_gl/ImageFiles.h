// ImageFiles.h — reading pictures and writing PNG files (stb_image and stb_image_write).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::backend {

// Reads a PNG, JPEG, BMP or TGA file as RGBA8, top row first; false with `error` set when it cannot.
bool ReadImageRgba(const std::filesystem::path& file, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& error);
// Writes RGBA8 pixels (top row first) as a PNG file; false when the file cannot be written.
bool WritePngRgba(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::backend
