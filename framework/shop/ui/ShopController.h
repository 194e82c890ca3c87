// ShopController.h — wires the shop's tab row, grid and currency together for the shop screen: a tab shows
// its category, a selected cell becomes its category's chosen skin, and the grid's purchase, animation and
// get-coins events are passed on.
#pragma once

#include "engine/core/Event.h"
#include "framework/currency/Currency.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ui/ShopItemView.h"
#include "framework/shop/ui/ShopTopBarView.h"
#include "framework/shop/ui/ShopView.h"

namespace framework {

class ShopController {
public:
    engine::Event<bool> OnShopAnimationValueChanged;
    engine::Event<ShopItemView&> OnPurchasedClick;
    engine::Event<> OnGetCoinsClick;

    // Shows the first category; a catalogue without categories is an error and shows nothing.
    ShopController(ShopData& data, ShopTopBarView& shopTopBarView, ShopView& shopView, Currency& currency);
    ~ShopController() { OnDispose(); }
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    // Removes its handlers from the views (also when destroyed).
    void OnDispose();

private:
    void GetCoinsClicked() { OnGetCoinsClick.Raise(); }
    void CategoryClicked(int index);
    void PurchasedClicked(ShopItemView& item) { OnPurchasedClick.Raise(item); }
    void AnimationValueChanged(bool running) { OnShopAnimationValueChanged.Raise(running); }
    void ItemSelected(ShopData::Categories& categories, ShopItemView& item);

    engine::Ref<ShopTopBarView> _shopTopBarView;
    engine::Ref<ShopView> _shopView;
    engine::Ref<ShopData> _data;
};

}  // namespace framework
