// StoreProductData.h — one product card of a store page, as authored in the page's settings.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace game {

class StoreProductData {
public:
    enum class PriceType { Default, RV, Coins };

    // The product's position in its page, which is also its index in the page's saved flags and cards.
    int id() const { return _productId; }
    const std::string& productName() const { return _productName; }
    engine::Sprite* icon() const { return _productIcon.Get(); }
    engine::Sprite* background() const { return _productBackground.Get(); }
    PriceType priceType() const { return _priceType; }
    // Coins for a Coins product, rewarded videos for an RV product.
    int price() const { return _productPrice; }

    static void Describe(engine::TypeBuilder<StoreProductData>& b) {
        b.Name("game::StoreProductData")
            .Field("_productId", &StoreProductData::_productId)
            .Field("_productName", &StoreProductData::_productName)
            .Field("_productIcon", &StoreProductData::_productIcon)
            .Field("_productBackground", &StoreProductData::_productBackground)
            .Field("_priceType", &StoreProductData::_priceType)
            .Field("_productPrice", &StoreProductData::_productPrice);
    }

private:
    int _productId = 0;
    std::string _productName;
    engine::Ref<engine::Sprite> _productIcon;
    engine::Ref<engine::Sprite> _productBackground;
    PriceType _priceType = PriceType::Default;
    int _productPrice = 0;
};

}  // namespace game
