/*
 * Teaches the asset database to turn a text file into a TextAsset named after the file without
 * folder or extension. Binary mode keeps line endings as stored, and an unopenable file yields
 * null.
 */
#include "engine/assets/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetDatabase.h"

namespace engine {

void TextAsset::RegisterKind() {
    AssetDatabase::RegisterKind(".txt", [](const std::filesystem::path& file,
                                           const std::string& assetPath) -> std::unique_ptr<Object> {
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        std::stringstream text;
        text << in.rdbuf();
        auto asset = std::make_unique<TextAsset>(text.str());
        asset->SetName(std::filesystem::path(assetPath).stem().string());
        return asset;
    });
}

}  // namespace engine
