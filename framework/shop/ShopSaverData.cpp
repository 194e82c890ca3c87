/*
 * Edits SaveModels in place and leaves _saveModelsList alone, so a later CastListToArray replaces
 * these changes with the built list.
 */
#include "framework/shop/ShopSaverData.h"

namespace framework {

void ShopSaverData::UpdateData(const std::string& hash, bool isPurchased) {
    bool found = false;
    for (SaveModel& model : SaveModels) {
        if (model.Hash != hash) continue;
        model.IsPurchased = isPurchased;
        found = true;
    }
    if (!found) SaveModels.emplace_back(hash, isPurchased);
}

}  // namespace framework
