// CurrencyFXSpawner.h — plays the currency's coin effect for each change that carries positions.
#pragma once

#include "framework/currency/ScriptableCurrencyListener.h"

namespace framework {

class CurrencyFXSpawner final : public ScriptableCurrencyListener {
public:
    // Through the effect manager, from and to the transforms of the currency's current value.
    void SpawnFX(Currency& currency);

    static void Describe(engine::TypeBuilder<CurrencyFXSpawner>& b) {
        b.Name("framework::CurrencyFXSpawner").Base<ScriptableCurrencyListener>();
    }

protected:
    void ValueChanged(CurrencyData newValue) override;
};

}  // namespace framework
