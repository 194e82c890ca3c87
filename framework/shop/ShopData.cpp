/*
 * Answers questions about prices and purchases from the catalogue, and passes storage on to
 * ShopSaver. Items hold no purchase flag of their own: each query looks the skin's hash up in
 * ShopSaver, so results are right only after Load.
 */
#include "framework/shop/ShopData.h"

#include <algorithm>
#include <limits>

#include "framework/shop/ShopSaver.h"

namespace framework {

std::string ItemData::Hash() const { return _skin ? _skin->Hash() : std::string(); }

bool ItemData::IsPurchased() const { return ShopSaver::GetValueByHash(Hash()); }

int ShopData::Categories::GetCountPurchasedItemsInCategorie() const {
    return static_cast<int>(std::count_if(_items.begin(), _items.end(), [](const ItemData& i) { return i.IsPurchased(); }));
}

int ShopData::Categories::GetPrice(int count) const {
    if (count == 1) return _startPrice;
    return _startPrice + count * _stepPrice;
}

ItemData* ShopData::Categories::GetItemByHash(const std::string& hash) {
    for (ItemData& item : _items)
        if (item.ItemSkin() && item.Hash() == hash) return &item;
    return nullptr;
}

void ShopData::Load() { ShopSaver::Load(_categories); }

void ShopData::Save(const std::string& Hash, bool isPurchased) { ShopSaver::Save(Hash, isPurchased); }

float ShopData::GetMinPriceItem() const {
    float lowest = std::numeric_limits<float>::max();
    for (const Categories& category : _categories) {
        const int purchased = category.GetCountPurchasedItemsInCategorie();
        // A full category has no next unlock. An empty one is skipped too, as 0 equals 0. With
        // prices 100 and 50, three items and two purchased, the category offers 200.
        if (purchased == static_cast<int>(category.Items().size())) continue;
        lowest = std::min(lowest, static_cast<float>(category.GetPrice(purchased)));
    }
    return lowest;
}

void ShopData::LoadPreviousSkin() {
    for (Categories& category : _categories) {
        CategoriesInstance* variable = category.CategoriesValue();
        if (!variable) continue;
        ItemData* item = category.GetItemByHash(ShopSaver::LoadPreviousSkin(variable->Guid()));
        // Falls back to the first item for an unknown hash; a category without items gets an empty
        // Ref.
        if (!item && !category.Items().empty()) item = &category.Items().front();
        variable->SetValue(item ? engine::Ref<Skin>(item->ItemSkin()) : engine::Ref<Skin>());
    }
}

void ShopData::SavePreviousSkin() {
    for (const Categories& category : _categories) {
        const CategoriesInstance* variable = category.CategoriesValue();
        if (!variable) continue;
        const Skin* skin = variable->Value().Get();
        // Uses the same key as CategoriesInstance::Save, so either one overwrites the other's
        // value.
        ShopSaver::SavePreviousSkin(variable->Guid(), skin ? skin->Hash() : std::string());
    }
}

}  // namespace framework
