// ShopSaver.h — which skins are purchased, kept in the file "ShopData" of the persistent data folder.
//
// The file is read at most once per process, by the first Load; on the first run (no file) it is made
// with the first item of each category purchased. An unreadable file (or one without "SaveModels") is
// kept aside as "ShopData.unreadable" before a fresh one replaces it. Every flag change rewrites the whole
// file. The chosen skin of each category is text in the key-value store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/shop/ShopData.h"
#include "framework/shop/ShopSaverData.h"

namespace framework {

class ShopSaver {
public:
    ShopSaver() = delete;

    static constexpr std::string_view FileName = "ShopData";
    static constexpr std::string_view UnreadableFileName = "ShopData.unreadable";

    static void Load(std::vector<ShopData::Categories>& categories);
    // Sets the flag (for the rest of the process) and rewrites the file; a failure is logged as
    // "[ShopDataSaver] -> SetValueByHash: " and the message, and the flag stays in memory only.
    static void Save(const std::string& hash, bool isPurchased);
    // False for a hash it does not know.
    static bool GetValueByHash(const std::string& hash);
    static void ClearFile();
    static void SavePreviousSkin(const std::string& categoryHash, const std::string& previousSkinHash);
    // "" when nothing is stored.
    static std::string LoadPreviousSkin(const std::string& categoryHash);

    // Forgets what this process read and set, as a fresh process would (tests).
    static void ResetState();
    // The file's content in memory, once loaded.
    static const std::optional<ShopSaverData>& Data() { return _tempData; }

private:
    static void FillData(const ShopSaverData& data);
    static ShopSaverData CreateFile(std::vector<ShopData::Categories>& categories);
    static void FillItems(const std::string& hash, bool isPurchased);
    static void TrySetValueByHash(const std::string& hash, bool value);
    static std::optional<ShopSaverData> ReadFile();

    static inline std::unordered_map<std::string, bool> _items;
    static inline std::optional<ShopSaverData> _tempData;
};

}  // namespace framework
