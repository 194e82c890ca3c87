// ShopBottomBarView.h — the shop's bottom bar: the unlock button with its price, and the get-coins button,
// which bounces while the price is out of reach. The unlock button hides once every item is purchased.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/items/ShopRewardButton.h"

namespace framework {

class ShopBottomBarView final : public engine::Behaviour {
public:
    engine::Event<> OnGetCoinClicked;
    engine::Event<> OnUnlockClicked;

    // `state`: every item of the category is purchased.
    void Enable(int price, bool state, bool isEnoughMoney);
    int CurrentPrice() const { return _currentPrice; }

    static void Describe(engine::TypeBuilder<ShopBottomBarView>& b) {
        b.Name("framework::ShopBottomBarView")
            .Field("_rewardButton", &ShopBottomBarView::_rewardButton)
            .Field("_unlockBtn", &ShopBottomBarView::_unlockBtn)
            .Field("_priceLabel", &ShopBottomBarView::_priceLabel);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetCoinsClicked() { OnGetCoinClicked.Raise(); }
    void UnlockClicked() { OnUnlockClicked.Raise(); }
    engine::Button* RewardButton() const;

    engine::Ref<ShopRewardButton> _rewardButton;
    engine::Ref<UIButton> _unlockBtn;
    engine::Ref<engine::Text> _priceLabel;
    int _currentPrice = 0;
};

}  // namespace framework
