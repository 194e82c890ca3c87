/*
 * Creates the tabs in catalogue order, so a tab's position in _topBarItems is also its category
 * index. Clicks arrive through the shared TopBarItem::OnClicked; TabClicked looks the tab up in
 * its own list, raises the index and then redraws the tabs. Init makes the subscription and
 * OnDestroy drops it, because the event does not belong to this row.
 */
#include "framework/shop/ui/ShopTopBarView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework {

void ShopTopBarView::Awake() {
    _contentRect = _content;
    // Stored before Start moves the row; Start and ResetAllItemsUI both take their x from it.
    if (_contentRect) _startPosition = _contentRect->OffsetMin();
}

void ShopTopBarView::Start() {
    if (_contentRect) _contentRect->SetOffsetMin({_startPosition.x, 0.0f});
}

void ShopTopBarView::OnDestroy() { TopBarItem::OnClicked.Remove(this, &ShopTopBarView::TabClicked); }

void ShopTopBarView::Init(ShopData& data) {
    _data = &data;
    TopBarItem::OnClicked.Remove(this, &ShopTopBarView::TabClicked);  // once, however often it is initialised
    TopBarItem::OnClicked.Add(this, &ShopTopBarView::TabClicked);
    if (!_topBarItems.empty()) return;
    const auto& categories = data.CategoriesList();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        engine::GameObject& tab = engine::Instantiate(*_topBarItemPrefab, _content.Get());
        auto* item = tab.GetComponent<TopBarItem>();
        if (!item) {
            engine::Debug::LogError("[ShopTopBarView] The tab template " + _topBarItemPrefab->AssetPath() +
                                    " has no TopBarItem");
            // Each category uses the same template, so the first failure ends the build.
            engine::Destroy(tab);
            return;
        }
        item->Init(categories[i].TopBarLogo(), categories[i].TopBarLogoInactive(), i == 0);
        _topBarItems.emplace_back(item);
    }
}

void ShopTopBarView::TabClicked(TopBarItem& tab) {
    for (std::size_t i = 0; i < _topBarItems.size(); ++i) {
        if (_topBarItems[i].Get() != &tab) continue;
        OnCategoriesClicked.Raise(static_cast<int>(i));
        ResetAllItemsUI(&tab);
        return;
    }
}

void ShopTopBarView::ResetAllItemsUI(TopBarItem* topBarItem) {
    // This branch redraws the row without raising OnCategoriesClicked, so the grid keeps the
    // category it shows.
    if (!topBarItem) {
        for (const auto& item : _topBarItems)
            if (item) item->SetEnabled(false);
        if (!_topBarItems.empty() && _topBarItems.front()) _topBarItems.front()->SetEnabled(true);
        if (_contentRect) _contentRect->SetOffsetMin({_startPosition.x, 0.0f});
        return;
    }
    for (const auto& item : _topBarItems)
        if (item) item->SetEnabled(item.Get() == topBarItem);
}

}  // namespace framework
