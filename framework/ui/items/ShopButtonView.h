// ShopButtonView.h — the main screen's shop badge: shown while the coins cover the cheapest next unlock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/currency/Currency.h"
#include "framework/shop/ShopData.h"

namespace framework {

class ShopButtonView final : public engine::Behaviour {
public:
    void Init(ShopData& data);
    void Refresh();

    static void Describe(engine::TypeBuilder<ShopButtonView>& b) {
        b.Name("framework::ShopButtonView")
            .Field("_marker", &ShopButtonView::_marker)
            .Field("_currency", &ShopButtonView::_currency);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CurrencyChanged(framework::CurrencyData data) { Show(data.Coins); }
    // Hidden until Init has given the catalogue.
    void Show(int coins);

    engine::Ref<engine::GameObject> _marker;
    engine::Ref<Currency> _currency;
    engine::Ref<ShopData> _data;
};

}  // namespace framework
