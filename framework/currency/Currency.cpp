/*
 * Routes coin changes and loads through SetValue, and keeps the amount in PlayerPrefs under the
 * asset's guid next to what the base variable saves and loads itself.
 */
#include "framework/currency/Currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/io/PlayerPrefs.h"

namespace framework {

void Currency::Describe(engine::TypeBuilder<Currency>& b) {
    b.Name("framework::Currency");
    DescribeFields(b);
    b.Field("CurrencySprite", &Currency::CurrencySprite).Field("CurrencyFX", &Currency::CurrencyFX);
}

void Currency::AddToValue(int numberOfCoins, FxEnum currencyFX, std::shared_ptr<const PositionData> positionData) {
    CurrencyFX = currencyFX;
    AddToValue(numberOfCoins, std::move(positionData));
}

void Currency::AddToValue(int numberOfCoins, std::shared_ptr<const PositionData> positionData) {
    // Added in 64 bits, since an int sum could overflow: 2147483647 + 5 gives 2147483652, which
    // the clamp brings back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(Value().Coins) + numberOfCoins;
    const auto coins = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                 std::numeric_limits<int>::max()));
    SetValue({coins, std::move(positionData)});
}

void Currency::Save() {
    engine::PlayerPrefs::SetInt(Guid(), Value().Coins);
    Variable::Save();
}

void Currency::Load() {
    // The null positions make CurrencyFXSpawner ignore this change, so loading an amount sends no
    // coins flying.
    SetValue({engine::PlayerPrefs::GetInt(Guid(), DefaultValue().Coins), nullptr});
    Variable::Load();
}

void Currency::OnLoaded() {
    Variable::OnLoaded();
    if (IsSaved()) Load();
}

}  // namespace framework
