// Currency.h — the framework's soft currency (coins) as a data-asset variable, kept in the key-value store
// as an integer under the asset's guid.
//
// Each change runs the variable's change event (listeners play the coin effect and count the label up or
// down), then, on a saved asset, stores the amount. A saved currency reads its stored amount when its asset
// loads, so every scene that references it starts from the kept amount.
#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Variable.h"
#include "engine/ui/Sprite.h"
#include "framework/currency/CurrencyData.h"
#include "framework/fx/FxEnum.h"

namespace framework {

class Currency final : public engine::Variable<CurrencyData> {
public:
    engine::Ref<engine::Sprite> CurrencySprite;
    // The effect the next change with positions plays; callers set it before they change the value.
    FxEnum CurrencyFX = FxEnum::None;

    void AddToValue(int numberOfCoins, FxEnum currencyFX, std::shared_ptr<const PositionData> positionData);
    // A negative number spends; the amount may go below zero, and stays within 32 bits.
    void AddToValue(int numberOfCoins, std::shared_ptr<const PositionData> positionData);

    void Save() override;
    // The stored amount (the default one when nothing is stored), without positions.
    void Load() override;
    void OnLoaded() override;

    static void Describe(engine::TypeBuilder<Currency>& b);
};

}  // namespace framework
