// ScriptableCurrencyListener.h — the base of the components that react to the currency's changes.
#pragma once

#include "framework/currency/Currency.h"
#include "framework/currency/DataVariableListener.h"

namespace framework {

class ScriptableCurrencyListener : public DataVariableListener<Currency, CurrencyData> {
public:
    static void Describe(engine::TypeBuilder<ScriptableCurrencyListener>& b) {
        b.Name("framework::ScriptableCurrencyListener");
        DescribeFields(b);
    }

protected:
    ScriptableCurrencyListener() = default;
};

}  // namespace framework
