// ShopView.h — the shop's item grid for the category shown, and the random unlock.
//
// A category's cells are made the first time it is shown and kept (hidden while another category is
// shown). Selecting a cell writes its skin through OnItemSelected; in a category of more than six items a
// purchased cell that is not the default one scrolls the grid to its row. The unlock takes the price first,
// flashes the category's locked cells in a random order (3 passes over them, 0.1 s apart) and unlocks the
// last one flashed; a pick cut short (the view switched off or destroyed) gives the price back.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "framework/currency/Currency.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ui/ShopBottomBarView.h"
#include "framework/shop/ui/ShopItemView.h"

namespace framework {

class ShopView final : public engine::Behaviour {
public:
    engine::Event<ShopData::Categories&, ShopItemView&> OnItemSelected;
    engine::Event<ShopItemView&> OnPurchasedClick;
    engine::Event<bool> OnAnimationValueChanged;  // true while a random pick runs
    engine::Event<> OnGetCoinsClick;

    // The categories live in the catalogue asset, which outlives the view.
    void Init(ShopData::Categories& categories, Currency& currency);
    // Shows the category (nothing when it is shown already) from the top of the grid, and selects its chosen
    // skin.
    void SetItems(ShopData::Categories& categories);

    // A draw in [0, count) that avoids previousId while count is at least 2: each clash draws a smaller
    // count and draws again. `range(min, max)` draws in [min, max).
    static int GetRandomItemId(int count, int previousId,
                               const std::function<int(int, int)>& range = [](int min, int max) {
                                   return engine::Random::Range(min, max);
                               });

    ShopData::Categories* ShownCategory() const { return _tempcategorie; }
    // The cells made for a category (empty before its first showing).
    std::vector<ShopItemView*> CellsOf(const ShopData::Categories& categories) const;
    ShopItemView* SelectedItem() const { return _tempItem.Get(); }

    static void Describe(engine::TypeBuilder<ShopView>& b);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void CellClicked(ShopItemView& cell);
    void ScrollTo(const ShopItemView& cell);
    void RefreshUnlockButton();
    void UnlockClicked();
    void GetCoinsClicked() { OnGetCoinsClick.Raise(); }
    void CurrencyChanged(CurrencyData) { RefreshUnlockButton(); }
    engine::Coroutine PickRandomItem(int price);
    std::vector<engine::Ref<ShopItemView>>& Cells(const ShopData::Categories& categories) {
        return _categoriesDic[&categories];
    }

    engine::Ref<engine::Template> _shopItemPrefab;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<ShopBottomBarView> _shopBottomBarView;
    engine::Ref<engine::Scrollbar> _scrollbar;
    std::unordered_map<const ShopData::Categories*, std::vector<engine::Ref<ShopItemView>>> _categoriesDic;
    ShopData::Categories* _tempcategorie = nullptr;
    engine::Ref<ShopItemView> _tempItem;
    engine::Ref<engine::RectTransform> _rcontentRect;
    engine::Ref<engine::GridLayoutGroup> _gridContent;
    engine::Ref<Currency> _currency;
    int _loopCountOfRandomItem = 3;
    float _nextRandomItemTime = 0.1f;
    float _autoScrollDampTime = 0.2f;
    engine::tween::Tween _scroll;
    float _contentTop = 0.0f;  // the grid's top offset, scrolled to the top
};

}  // namespace framework
