/*
 * Keeps a list of cells per category and shows one list at a time. SetItems switches lists,
 * refreshes the bottom bar and selects the stored skin through CellClicked, the handler that also
 * serves presses and unlocks. An unlock goes from the bar's event to UnlockClicked, which charges
 * the price, and on to the PickRandomItem coroutine, which ends in a purchase or a refund. These
 * steps work on _tempcategorie, so SetItems sets it before calling them.
 */
#include "framework/shop/ui/ShopView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/LayoutRebuilder.h"

namespace framework {

namespace {
// Gives the price back unless the pick it guards got as far as its unlock.
class PriceRefund {
public:
    PriceRefund(engine::Ref<Currency> currency, int price) : _currency(std::move(currency)), _price(price) {}
    // Runs when the coroutine frame goes away, whether through co_return or by being destroyed
    // while suspended. If the currency is already gone, nothing is paid back.
    ~PriceRefund() {
        if (_armed)
            if (Currency* currency = _currency.Get()) currency->AddToValue(_price, FxEnum::None, nullptr);
    }
    PriceRefund(const PriceRefund&) = delete;
    PriceRefund& operator=(const PriceRefund&) = delete;
    void Disarm() { _armed = false; }

private:
    engine::Ref<Currency> _currency;
    int _price;
    bool _armed = true;
};
}  // namespace

void ShopView::Describe(engine::TypeBuilder<ShopView>& b) {
    b.Name("framework::ShopView")
        .Field("_shopItemPrefab", &ShopView::_shopItemPrefab)
        .Field("_content", &ShopView::_content)
        .Field("_shopBottomBarView", &ShopView::_shopBottomBarView)
        .Field("_scrollbar", &ShopView::_scrollbar)
        .Field("_loopCountOfRandomItem", &ShopView::_loopCountOfRandomItem)
        .Field("_nextRandomItemTime", &ShopView::_nextRandomItemTime)
        .Field("_autoScrollDampTime", &ShopView::_autoScrollDampTime);
}

void ShopView::Awake() {
    _rcontentRect = _content;
    if (_content) {
        _gridContent = _content->GetComponent<engine::GridLayoutGroup>();
        _contentTop = _content->OffsetMax().y;
    }
}

void ShopView::OnDestroy() {
    _scroll.Kill();
    Unsubscribe();
}

void ShopView::Unsubscribe() {
    ShopItemView::OnClicked.Remove(this, &ShopView::CellClicked);
    if (ShopBottomBarView* bar = _shopBottomBarView.Get()) {
        bar->OnUnlockClicked.Remove(this, &ShopView::UnlockClicked);
        bar->OnGetCoinClicked.Remove(this, &ShopView::GetCoinsClicked);
    }
    if (Currency* currency = _currency.Get()) currency->OnValueChanged.Remove(this, &ShopView::CurrencyChanged);
}

void ShopView::Init(ShopData::Categories& categories, Currency& currency) {
    Unsubscribe();  // a second Init subscribes once
    _currency = &currency;
    ShopItemView::OnClicked.Add(this, &ShopView::CellClicked);
    _shopBottomBarView->OnUnlockClicked.Add(this, &ShopView::UnlockClicked);
    _shopBottomBarView->OnGetCoinClicked.Add(this, &ShopView::GetCoinsClicked);
    currency.OnValueChanged.Add(this, &ShopView::CurrencyChanged);
    SetItems(categories);
}

std::vector<ShopItemView*> ShopView::CellsOf(const ShopData::Categories& categories) const {
    std::vector<ShopItemView*> out;
    // Uses find rather than Cells(), which would add an empty entry for a category never shown.
    if (auto it = _categoriesDic.find(&categories); it != _categoriesDic.end())
        for (const auto& cell : it->second)
            if (cell) out.push_back(cell.Get());
    return out;
}

void ShopView::SetItems(ShopData::Categories& categories) {
    if (&categories == _tempcategorie) return;
    // Back to the top, as the scroll bar's value says.
    if (_scrollbar) _scrollbar->SetValue(1.0f);
    // A scroll still running would write its own offset over the reset below.
    _scroll.Kill();
    if (engine::RectTransform* content = _rcontentRect.Get()) content->SetOffsetMax({content->Rect().x, _contentTop});
    if (_tempcategorie)
        for (const auto& cell : Cells(*_tempcategorie))
            if (cell) cell->GetGameObject().SetActive(false);
    _tempcategorie = &categories;
    // The reference survives later additions, since std::unordered_map does not move its elements
    // when it rehashes.
    auto& cells = Cells(categories);
    if (!cells.empty()) {
        for (const auto& cell : cells)
            if (cell) cell->GetGameObject().SetActive(true);
    } else {
        for (const ItemData& item : categories.Items()) {
            engine::GameObject& instance = engine::Instantiate(*_shopItemPrefab, _content.Get());
            auto* cell = instance.GetComponent<ShopItemView>();
            if (!cell) {
                engine::Debug::LogError("[ShopView] The cell template " + _shopItemPrefab->AssetPath() + " has no ShopItemView");
                engine::Destroy(instance);
                break;
            }
            cell->Init(item);
            cells.emplace_back(cell);
        }
    }
    // Needs the cells in place, because the bar hides its unlock button when the purchased count
    // equals the number of cells.
    RefreshUnlockButton();
    const Skin* chosen = categories.CategoriesValue() ? categories.CategoriesValue()->Value().Get() : nullptr;
    for (const auto& cell : cells)
        if (cell && chosen && cell->ItemSkin() == chosen) {
            CellClicked(*cell);
            break;
        }
}

void ShopView::RefreshUnlockButton() {
    if (!_tempcategorie || !_shopBottomBarView) return;
    const int count = _tempcategorie->GetCountPurchasedItemsInCategorie();
    const int price = _tempcategorie->GetPrice(count);
    const int coins = _currency ? _currency->Value().Coins : 0;
    _shopBottomBarView->Enable(price, count == static_cast<int>(Cells(*_tempcategorie).size()), coins >= price);
}

void ShopView::CellClicked(ShopItemView& cell) {
    if (!_tempcategorie) return;
    if (!cell.IsDefault() && _tempcategorie->Items().size() > 6) ScrollTo(cell);
    _tempItem = &cell;
    for (const auto& shown : Cells(*_tempcategorie)) {
        if (!shown) continue;
        if (shown.Get() == &cell) {
            shown->SetSelected(true);
            OnItemSelected.Raise(*_tempcategorie, cell);
        } else {
            shown->SetSelected(false);
        }
    }
}

void ShopView::ScrollTo(const ShopItemView& cell) {
    engine::RectTransform* content = _rcontentRect.Get();
    if (!content || !_gridContent) return;
    // A fresh cell has its place only once the grid has been laid out.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Bottom offset plus cell height gives the cell's top edge. With cells 200 high, a bottom
    // offset of -600 gives |-600 + 200| = 400, and one of -200 gives 0.
    const float end = std::abs(cell.RectYPos() + _gridContent->CellSize().y);
    // The tween outlives this call, so it holds a Ref it can test instead of the raw pointer.
    engine::Ref<engine::RectTransform> target(content);
    _scroll.Kill();
    _scroll = engine::tween::Value<float>(content->OffsetMax().y, end, _autoScrollDampTime, [target](float y) {
                  if (target) target->SetOffsetMax({target->Rect().x, y});
              }).WithTarget(*content);
}

void ShopView::UnlockClicked() {
    // Read before the charge, since a currency change can run RefreshUnlockButton and set
    // CurrentPrice again; the refund must equal what was taken.
    const int price = _shopBottomBarView->CurrentPrice();
    _currency->AddToValue(-price, FxEnum::None, nullptr);
    StartCoroutine(PickRandomItem(price));
}

engine::Coroutine ShopView::PickRandomItem(int price) {
    PriceRefund refund(_currency, price);
    // Declared after refund and therefore destroyed before it: the end of the animation is
    // announced first, then the price goes back.
    struct AnimationFlag {
        ShopView* view;
        bool raised = true;
        ~AnimationFlag() {
            if (raised) view->OnAnimationValueChanged.Raise(false);  // cut short: nothing runs any more
        }
    } flag{this};
    OnAnimationValueChanged.Raise(true);
    std::vector<engine::Ref<ShopItemView>> locked;
    for (const auto& cell : Cells(*_tempcategorie))
        if (cell && !cell->IsPurchased()) locked.push_back(cell);
    const int n = static_cast<int>(locked.size());
    if (n == 0) co_return;  // nothing left to unlock: the price comes back
    engine::Ref<ShopItemView> picked;
    for (int pass = 0; pass < _loopCountOfRandomItem; ++pass) {
        int previous = 0;
        // These are n draws, not one per cell: a cell can flash twice while another is skipped.
        // Four locked cells with the default settings give 12 flashes over about 1.2 s.
        for (int step = 0; step < n; ++step) {
            const int index = GetRandomItemId(n, previous);
            previous = index;
            picked = locked[static_cast<std::size_t>(index)];
            if (picked) picked->ScaleAnim();
            co_yield engine::WaitForSeconds{_nextRandomItemTime};
        }
    }
    // Cleared first, so the destructor does not announce the end a second time.
    flag.raised = false;
    OnAnimationValueChanged.Raise(false);
    // Null when there were no passes or the picked cell was destroyed; refund is still armed and
    // returns the price.
    if (!picked) co_return;
    // Disarmed before Unlock raises its event: from here the purchase stands.
    refund.Disarm();
    picked->Unlock();
    OnPurchasedClick.Raise(*picked);
    // Comes last so that a purchase recorded by an OnPurchasedClick handler is already in the
    // count.
    RefreshUnlockButton();
}

int ShopView::GetRandomItemId(int count, int previousId, const std::function<int(int, int)>& range) {
    int a = range(0, count);
    // With count 5 and previousId 0, a draw of 0 clashes; if the next draw makes count 3, the
    // result comes from [0, 3), say 2. Once count is below 2 the loop ends even on a repeat, so a
    // single locked cell yields 0 instead of looping forever.
    while (count >= 2 && a == previousId) {
        count = range(0, count);
        a = range(0, count);
    }
    return a;
}

}  // namespace framework
