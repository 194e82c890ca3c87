/*
 * Turns clicks on the two buttons into the bar's own events and redraws the bar when Enable hands
 * it a new price. The caller works out the price and whether it can be paid; the bar only shows
 * the result.
 */
#include "framework/shop/ui/ShopBottomBarView.h"

#include <string>

#include "engine/core/GameObject.h"

namespace framework {

engine::Button* ShopBottomBarView::RewardButton() const {
    return _rewardButton ? _rewardButton->GetComponent<engine::Button>() : nullptr;
}

void ShopBottomBarView::Awake() {
    if (engine::Button* reward = RewardButton()) reward->OnClick().AddListener(this, &ShopBottomBarView::GetCoinsClicked);
    if (UIButton* unlock = _unlockBtn.Get()) unlock->OnClick().AddListener(this, &ShopBottomBarView::UnlockClicked);
}

void ShopBottomBarView::OnDestroy() {
    if (engine::Button* reward = RewardButton()) reward->OnClick().RemoveListener(this, &ShopBottomBarView::GetCoinsClicked);
    if (UIButton* unlock = _unlockBtn.Get()) unlock->OnClick().RemoveListener(this, &ShopBottomBarView::UnlockClicked);
}

// Enable(500, false, false) shows 500 on a visible but disabled unlock button and bounces the
// reward button.
void ShopBottomBarView::Enable(int price, bool state, bool isEnoughMoney) {
    if (isEnoughMoney)
        _rewardButton->StopBounce();
    else
        _rewardButton->PlayBounce();
    _currentPrice = price;
    _unlockBtn->SetInteractable(isEnoughMoney);
    _priceLabel->SetText(std::to_string(price));
    _unlockBtn->GetGameObject().SetActive(!state);
}

}  // namespace framework
