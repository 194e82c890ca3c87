// ShopTopBarView.h — the row of category tabs, one per catalogue category, the first selected at start.
// A tab of this row raises OnCategoriesClicked with its index and becomes the only selected one.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ui/TopBarItem.h"

namespace framework {

class ShopTopBarView final : public engine::Behaviour {
public:
    engine::Event<int> OnCategoriesClicked;

    // Builds the tabs once.
    void Init(ShopData& data);
    // Only the given tab selected; with none, the first one, and the row back at its start.
    void ResetAllItemsUI(TopBarItem* topBarItem);
    const std::vector<engine::Ref<TopBarItem>>& Items() const { return _topBarItems; }

    static void Describe(engine::TypeBuilder<ShopTopBarView>& b) {
        b.Name("framework::ShopTopBarView")
            .Field("_topBarItemPrefab", &ShopTopBarView::_topBarItemPrefab)
            .Field("_content", &ShopTopBarView::_content);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Tabs of another row (the event is shared) are not this row's business.
    void TabClicked(TopBarItem& tab);

    engine::Ref<engine::Template> _topBarItemPrefab;
    engine::Ref<engine::RectTransform> _content;
    std::vector<engine::Ref<TopBarItem>> _topBarItems;
    engine::Ref<ShopData> _data;
    glm::vec2 _startPosition{0.0f};
    engine::Ref<engine::RectTransform> _contentRect;
};

}  // namespace framework
