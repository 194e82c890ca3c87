// ShopData.h — the skin shop's catalogue: categories of items, with their prices and the variable that
// holds each category's chosen skin. Purchases live in the shop file (ShopSaver); chosen skins in the
// key-value store under each category variable's guid.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/shop/CategoriesInstance.h"
#include "framework/shop/ItemData.h"

namespace framework {

class ShopData final : public engine::DataAsset {
public:
    class Categories {
    public:
        CategoriesInstance* CategoriesValue() const { return _categoriesValue.Get(); }
        engine::Sprite* TopBarLogo() const { return _topBarLogo.Get(); }
        engine::Sprite* TopBarLogoInactive() const { return _topBarLogoInactive.Get(); }
        const std::string& Title() const { return _title; }
        std::vector<ItemData>& Items() { return _items; }
        const std::vector<ItemData>& Items() const { return _items; }
        int StartPrice() const { return _startPrice; }
        int StepPrice() const { return _stepPrice; }

        int GetCountPurchasedItemsInCategorie() const;
        // The start price for a count of 1, else the start price plus count steps: with 100 and 50, the
        // counts 0, 1, 2 and 3 cost 100, 100, 200 and 250.
        int GetPrice(int count) const;
        // The first item with this skin hash, or null.
        ItemData* GetItemByHash(const std::string& hash);

        static void Describe(engine::TypeBuilder<Categories>& b) {
            b.Name("framework::ShopData::Categories")
                .Field("_categoriesValue", &Categories::_categoriesValue)
                .Field("_startPrice", &Categories::_startPrice)
                .Field("_stepPrice", &Categories::_stepPrice)
                .Field("_topBarLogo", &Categories::_topBarLogo)
                .Field("_topBarLogoInactive", &Categories::_topBarLogoInactive)
                .Field("_title", &Categories::_title)
                .Field("_items", &Categories::_items);
        }

    private:
        engine::Ref<CategoriesInstance> _categoriesValue;
        int _startPrice = 0;
        int _stepPrice = 50;
        engine::Ref<engine::Sprite> _topBarLogo;
        engine::Ref<engine::Sprite> _topBarLogoInactive;
        std::string _title;
        std::vector<ItemData> _items;
    };

    std::vector<Categories>& CategoriesList() { return _categories; }
    const std::vector<Categories>& CategoriesList() const { return _categories; }

    // Reads the shop file (once per process), making it on the first run.
    void Load();
    void Save(const std::string& Hash, bool isPurchased);
    // The lowest price of a next unlock over the categories with items left to buy; the largest float
    // (3.4028235e38) when there is none.
    float GetMinPriceItem() const;
    // Each category's variable takes its stored chosen skin, or its first item's when none matches.
    void LoadPreviousSkin();
    void SavePreviousSkin();

    static void Describe(engine::TypeBuilder<ShopData>& b) {
        b.Name("framework::ShopData").Field("_categories", &ShopData::_categories);
    }

private:
    std::vector<Categories> _categories;
};

}  // namespace framework
