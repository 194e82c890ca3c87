// FuzzSupport.h — what the fuzz targets share: the registered types of the whole game and a scratch folder.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/AllTypes.h"
#include "engine/core/Log.h"

namespace fuzz {

// Registers every type once, as the app does, and silences the log (a broken input is logged, not news).
inline void Setup() {
    static const bool done = [] {
        app::RegisterAllTypes(engine::TypeRegistry::Instance());
        engine::Logger::Current().SetEcho(false);
        return true;
    }();
    (void)done;
}

// A folder of this process under the temporary folder, made on first use.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("alienhunt-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the reader under test: report it the way a sanitizer would, so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
