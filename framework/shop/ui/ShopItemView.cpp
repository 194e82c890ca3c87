/*
 * Copies its state from an ItemData in Init and then keeps its own purchased flag, which gates
 * presses and the selection outline. Unlock sets that flag and raises the shared OnClicked, so a
 * fresh unlock takes the same path as a press; ShopView answers by calling SetSelected on its
 * cells. SetSelected and ScaleAnim both animate the outline's alpha.
 */
#include "framework/shop/ui/ShopItemView.h"

#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"

namespace framework {

void ShopItemView::Describe(engine::TypeBuilder<ShopItemView>& b) {
    b.Name("framework::ShopItemView")
        .Field("_openedCell", &ShopItemView::_openedCell)
        .Field("_lockedCell", &ShopItemView::_lockedCell)
        .Field("_imageBg", &ShopItemView::_imageBg)
        .Field("_image", &ShopItemView::_image)
        .Field("_imageHolder", &ShopItemView::_imageHolder)
        .Field("_imageOutline", &ShopItemView::_imageOutline)
        .Field("_animTime", &ShopItemView::_animTime);
}

void ShopItemView::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    _imageOutline = GetComponent<engine::Image>();
}

void ShopItemView::Init(const ItemData& itemData) {
    _imageHolder->SetActive(false);
    _imageOutline->SetAlpha(0.0f);
    _itemData = &itemData;
    _hash = itemData.Hash();
    _isPurchased = itemData.IsPurchased();
    _isDefault = itemData.IsDefault();
    _itemSkin = itemData.ItemSkin();
    _imageBg->SetSprite(_isPurchased ? _openedCell.Get() : _lockedCell.Get());
    if (_isPurchased) {
        _imageHolder->SetActive(true);
        _image->SetSprite(itemData.Image());
    }
}

void ShopItemView::SetSelected(bool isSelected) {
    if (!_isPurchased) return;
    _flash.Kill();  // the pick's last flash must not fade the selection out again
    // A cell that was locked at Init has no picture yet, so the first selection after Unlock sets
    // it here.
    _imageHolder->SetActive(true);
    if (_itemData) _image->SetSprite(_itemData->Image());
    _imageBg->SetSprite(_openedCell.Get());
    // Half of _animTime, so 0.15 s at the default of 0.3.
    engine::tween::Alpha(*_imageOutline, isSelected ? 1.0f : 0.0f, _animTime * 0.5f);
}

void ShopItemView::ScaleAnim() {
    _flash = engine::tween::NewSequence();
    _flash
        .Append(engine::tween::Alpha(*_imageOutline, 1.0f, 0.15f))
        .Append(engine::tween::Alpha(*_imageOutline, 0.0f, 0.15f))
        .WithTarget(*_imageOutline);
}

void ShopItemView::Unlock() {
    // Set before the event, because SetSelected returns at once on a cell that is not purchased.
    _isPurchased = true;
    OnClicked.Raise(*this);
}

void ShopItemView::OnPointerDown(engine::PointerEventData&) {
    if (_isPurchased) OnClicked.Raise(*this);
}

}  // namespace framework
