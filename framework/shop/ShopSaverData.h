// ShopSaverData.h — the shop file's content: one record per skin, in catalogue order, saying whether it is
// purchased. Only "SaveModels" is written.
#pragma once

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace framework {

struct ShopSaverData {
    struct SaveModel {
        std::string Hash;
        bool IsPurchased = false;

        SaveModel() = default;
        SaveModel(std::string hash, bool isPurchased) : Hash(std::move(hash)), IsPurchased(isPurchased) {}

        static void Describe(engine::TypeBuilder<SaveModel>& b) {
            b.Name("framework::ShopSaverData::SaveModel")
                .Field("Hash", &SaveModel::Hash)
                .Field("IsPurchased", &SaveModel::IsPurchased);
        }
    };

    std::vector<SaveModel> SaveModels;
    std::vector<SaveModel> _saveModelsList;  // the file being built; not saved

    void AddSaveModelItem(std::string hash, bool isPurchased) { _saveModelsList.emplace_back(std::move(hash), isPurchased); }
    void CastListToArray() { SaveModels = _saveModelsList; }
    // Every record of the hash takes the flag; a hash without a record gets one at the end, so an item
    // added to the catalogue after the file was made keeps its purchase.
    void UpdateData(const std::string& hash, bool isPurchased);

    static void Describe(engine::TypeBuilder<ShopSaverData>& b) {
        b.Name("framework::ShopSaverData").Field("SaveModels", &ShopSaverData::SaveModels);
    }
};

}  // namespace framework
