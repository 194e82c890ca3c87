/*
 * Passes a currency change on to the effect manager, with the transforms taken from the currency's
 * current value.
 */
#include "framework/currency/CurrencyFXSpawner.h"

#include "framework/fx/FXManager.h"

namespace framework {

void CurrencyFXSpawner::ValueChanged(CurrencyData newValue) {
    if (!newValue.PositionData) return;
    if (Currency* currency = ScriptableVariable.Get()) SpawnFX(*currency);
}

void CurrencyFXSpawner::SpawnFX(Currency& currency) {
    // Without a manager the effect is dropped; Instance has already logged the error.
    FXManager* manager = FXManager::Instance();
    if (!manager) return;
    const auto& positions = currency.Value().PositionData;
    manager->SpawnFX(currency.CurrencyFX, positions ? positions->fromTransform.Get() : nullptr,
                     positions ? positions->toTransform.Get() : nullptr);
}

}  // namespace framework
