/*
 * Shows one tab in its selected or unselected look and reports presses through OnClicked; a press
 * changes nothing here until the row calls SetEnabled.
 */
#include "framework/shop/ui/TopBarItem.h"

#include "engine/ui/RectTransform.h"

namespace framework {

void TopBarItem::Init(engine::Sprite* logoSp, engine::Sprite* inactiveLogoSp, bool isActive) {
    _activeLogo = logoSp;
    _inActiveLogo = inactiveLogoSp;
    _startBgSizeDelta = _bg->GetRectTransform().SizeDelta();
    SetEnabled(isActive);
}

void TopBarItem::SetEnabled(bool isActive) {
    _isActive = isActive;
    engine::RectTransform& bg = _bg->GetRectTransform();
    // Worked out from the size stored in Init, so repeated calls do not shrink it further: a
    // height of 100 becomes 80 when inactive.
    bg.SetSizeDelta({bg.SizeDelta().x, isActive ? _startBgSizeDelta.y : _startBgSizeDelta.y * (1.0f - 0.2f)});
    _bg->SetSprite(isActive ? _activeBtn.Get() : _unActiveBtn.Get());
    _logo->SetSprite(isActive ? _activeLogo.Get() : _inActiveLogo.Get());
    _logo->SetNativeSize();
}

void TopBarItem::OnPointerDown(engine::PointerEventData&) { OnClicked.Raise(*this); }

}  // namespace framework
