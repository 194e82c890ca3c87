// GameDataSaver.h — loads the framework's saved coins, shop purchases and chosen skins when created. A missing
// asset is an error naming the field; the loads before it have run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/currency/Currency.h"
#include "framework/shop/ShopData.h"

namespace framework {

class GameDataSaver final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<GameDataSaver>& b) {
        b.Name("framework::GameDataSaver").Field("_shopdata", &GameDataSaver::_shopdata).Field("_currency", &GameDataSaver::_currency);
    }

protected:
    void Awake() override;

private:
    engine::Ref<ShopData> _shopdata;
    engine::Ref<Currency> _currency;
};

}  // namespace framework
