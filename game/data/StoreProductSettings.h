// StoreProductSettings.h — the products of one store page (page 0: blasters, page 1: scanners).
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/StoreProductData.h"

namespace game {

class StoreProductSettings final : public engine::DataAsset {
public:
    const std::vector<StoreProductData>& products() const { return _products; }

    static void Describe(engine::TypeBuilder<StoreProductSettings>& b) {
        b.Name("game::StoreProductSettings").Field("_products", &StoreProductSettings::_products);
    }

private:
    std::vector<StoreProductData> _products;
};

}  // namespace game
