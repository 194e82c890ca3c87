/*
 * Init, Refresh and the currency's change event all end in Show, which compares coins with the
 * lowest price.
 */
#include "framework/ui/items/ShopButtonView.h"

namespace framework {

void ShopButtonView::Awake() {
    if (Currency* currency = _currency.Get()) currency->OnValueChanged.Add(this, &ShopButtonView::CurrencyChanged);
}

void ShopButtonView::OnDestroy() {
    if (Currency* currency = _currency.Get()) currency->OnValueChanged.Remove(this, &ShopButtonView::CurrencyChanged);
}

void ShopButtonView::Init(ShopData& data) {
    _data = &data;
    Refresh();
}

// Without a currency the balance counts as 0.
void ShopButtonView::Refresh() { Show(_currency ? _currency->Value().Coins : 0); }

void ShopButtonView::Show(int coins) {
    const ShopData* data = _data.Get();
    // An exact match is enough: 100 coins show the marker for a price of 100.
    _marker->SetActive(data && data->GetMinPriceItem() <= static_cast<float>(coins));
}

}  // namespace framework
