// BindCurrencyAttractor.h — marks the object that a currency's coins fly to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/currency/Currency.h"

namespace framework {

class BindCurrencyAttractor final : public engine::Behaviour {
public:
    engine::Ref<framework::Currency> Currency;

    static void Describe(engine::TypeBuilder<BindCurrencyAttractor>& b) {
        b.Name("framework::BindCurrencyAttractor").Field("Currency", &BindCurrencyAttractor::Currency);
    }
};

}  // namespace framework
