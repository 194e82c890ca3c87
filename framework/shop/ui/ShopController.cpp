/*
 * Holds the views and the catalogue through Refs and checks them before use in its handlers and in
 * OnDispose, so one that is already gone is skipped. The constructor fills both views and then
 * subscribes; from then on the handlers do the work.
 */
#include "framework/shop/ui/ShopController.h"

#include "engine/core/Log.h"

namespace framework {

ShopController::ShopController(ShopData& data, ShopTopBarView& shopTopBarView, ShopView& shopView, Currency& currency)
    : _shopTopBarView(&shopTopBarView), _shopView(&shopView), _data(&data) {
    shopTopBarView.Init(data);
    if (data.CategoriesList().empty())
        engine::Debug::LogError("[ShopController] The catalogue " + data.Name() + " has no category to show");
    else
        shopView.Init(data.CategoriesList().front(), currency);
    // Subscribing after shopView.Init means the OnItemSelected raised there for the already chosen
    // skin is not written back to its category.
    shopView.OnGetCoinsClick.Add(this, &ShopController::GetCoinsClicked);
    shopTopBarView.OnCategoriesClicked.Add(this, &ShopController::CategoryClicked);
    shopView.OnPurchasedClick.Add(this, &ShopController::PurchasedClicked);
    shopView.OnAnimationValueChanged.Add(this, &ShopController::AnimationValueChanged);
    shopView.OnItemSelected.Add(this, &ShopController::ItemSelected);
}

void ShopController::OnDispose() {
    if (ShopView* view = _shopView.Get()) {
        view->OnGetCoinsClick.Remove(this, &ShopController::GetCoinsClicked);
        view->OnPurchasedClick.Remove(this, &ShopController::PurchasedClicked);
        view->OnAnimationValueChanged.Remove(this, &ShopController::AnimationValueChanged);
        view->OnItemSelected.Remove(this, &ShopController::ItemSelected);
    }
    if (ShopTopBarView* bar = _shopTopBarView.Get()) bar->OnCategoriesClicked.Remove(this, &ShopController::CategoryClicked);
}

void ShopController::CategoryClicked(int index) {
    ShopData* data = _data.Get();
    ShopView* view = _shopView.Get();
    // The index is checked before the cast below, which would turn a negative int into a huge
    // std::size_t.
    if (!data || !view || index < 0 || index >= static_cast<int>(data->CategoriesList().size())) return;
    view->SetItems(data->CategoriesList()[static_cast<std::size_t>(index)]);
}

void ShopController::ItemSelected(ShopData::Categories& categories, ShopItemView& item) {
    // In a category without a CategoriesValue the cell still shows as selected, but the choice is
    // not stored.
    if (CategoriesInstance* variable = categories.CategoriesValue()) variable->SetValue(item.ItemSkin());
}

}  // namespace framework
