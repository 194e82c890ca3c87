/*
 * Keeps purchase flags twice in memory: a hash map that answers lookups and a copy of the file's
 * content that is written back on each change. Load fills both, from the file or from a newly made
 * catalogue record, and Save updates both before writing.
 */
#include "framework/shop/ShopSaver.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/utils/JsonSaver.h"

namespace framework {

namespace {
bool HasSaveModels(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) return false;
    // With exceptions off, broken text parses to a discarded value, which is not an object and so
    // yields false.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    return json.is_object() && json.contains("SaveModels");
}

// The unreadable file goes aside (replacing an older one there) instead of being lost to the new file.
void KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = path.parent_path() / ShopSaver::UnreadableFileName;
    std::error_code error;
    // The error_code form reports a failed rename without throwing, so Load goes on to make a new
    // file either way.
    std::filesystem::rename(path, aside, error);
    if (error)
        engine::Debug::LogError("[ShopDataSaver] -> Load: " + path.filename().string() +
                                " cannot be read nor kept aside (" + error.message() + "); a new one replaces it");
    else
        engine::Debug::LogError("[ShopDataSaver] -> Load: " + path.filename().string() + " cannot be read; it is kept as " +
                                aside.filename().string() + " and a new one is written");
}
}  // namespace

void ShopSaver::ResetState() {
    _items.clear();
    _tempData.reset();
}

void ShopSaver::Load(std::vector<ShopData::Categories>& categories) {
    // The filled copy doubles as the loaded flag, so a later call ignores its categories.
    if (_tempData) return;
    _tempData = ReadFile();
    if (!_tempData) {
        _tempData = CreateFile(categories);
        return;
    }
    FillData(*_tempData);
}

std::optional<ShopSaverData> ShopSaver::ReadFile() {
    const std::filesystem::path path = engine::DataPath::Get() / FileName;
    std::optional<ShopSaverData> data = JsonSaver::Load<ShopSaverData>(FileName);
    if (data && HasSaveModels(path)) return data;
    // A missing file is just a first run and leaves nothing to set aside.
    if (engine::Files::Exists(path)) KeepAside(path);
    return std::nullopt;
}

void ShopSaver::FillData(const ShopSaverData& data) {
    for (const auto& model : data.SaveModels) _items.emplace(model.Hash, model.IsPurchased);  // the first record wins
}

ShopSaverData ShopSaver::CreateFile(std::vector<ShopData::Categories>& categories) {
    ShopSaverData data;
    for (ShopData::Categories& category : categories) {
        auto& items = category.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool first = i == 0;
            items[i].SetIsDefault(first);
            data.AddSaveModelItem(items[i].Hash(), first);
            FillItems(items[i].Hash(), first);
        }
    }
    data.CastListToArray();
    JsonSaver::Save(FileName, data);
    return data;
}

void ShopSaver::FillItems(const std::string& hash, bool isPurchased) {
    // A repeated hash keeps its first flag: a skin that opens one category and comes third in a
    // later one stays purchased.
    if (_items.contains(hash)) {
        engine::Debug::LogError("[Shop Data] -> You need to Regenerate Hashes");
        return;
    }
    _items.emplace(hash, isPurchased);
}

bool ShopSaver::GetValueByHash(const std::string& hash) {
    // Uses find because operator[] would insert unknown hashes, which FillItems would then report
    // as duplicates.
    auto it = _items.find(hash);
    return it != _items.end() && it->second;
}

void ShopSaver::Save(const std::string& hash, bool isPurchased) { TrySetValueByHash(hash, isPurchased); }

void ShopSaver::TrySetValueByHash(const std::string& hash, bool value) {
    try {
        // The map is set first, so the flag holds even if the write fails. A flag set before Load
        // also outlives it, since FillData's emplace leaves existing entries alone.
        _items[hash] = value;
        // Caught just below, so callers see a log entry and no exception.
        if (!_tempData) throw std::logic_error("the shop file has not been loaded");
        _tempData->UpdateData(hash, value);
        JsonSaver::Save(FileName, *_tempData);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[ShopDataSaver] -> SetValueByHash: ") + e.what());
    }
}

// Only the file goes; the flags in memory stay, and the next Save writes them out again.
void ShopSaver::ClearFile() { JsonSaver::Delete(FileName); }

void ShopSaver::SavePreviousSkin(const std::string& categoryHash, const std::string& previousSkinHash) {
    engine::PlayerPrefs::SetString(categoryHash, previousSkinHash);
}

std::string ShopSaver::LoadPreviousSkin(const std::string& categoryHash) {
    return engine::PlayerPrefs::GetString(categoryHash, "");
}

}  // namespace framework
