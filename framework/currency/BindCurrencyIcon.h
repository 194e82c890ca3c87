// BindCurrencyIcon.h — shows the currency's sprite on an image, once, on its first frame.
#pragma once

#include "engine/ui/Image.h"
#include "framework/currency/ScriptableCurrencyListener.h"

namespace framework {

class BindCurrencyIcon final : public ScriptableCurrencyListener {
public:
    engine::Ref<engine::Image> Icon;

    void Init() {
        if (Currency* currency = ScriptableVariable.Get()) Icon->SetSprite(currency->CurrencySprite.Get());
    }

    static void Describe(engine::TypeBuilder<BindCurrencyIcon>& b) {
        b.Name("framework::BindCurrencyIcon").Base<ScriptableCurrencyListener>().Field("Icon", &BindCurrencyIcon::Icon);
    }

protected:
    void Start() override { Init(); }
};

}  // namespace framework
