// ShopItemView.h — one cell of the shop grid: the item's picture once purchased, a lock background until
// then, and a selection outline. A press on a purchased cell raises the shared OnClicked; locked cells
// ignore presses.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/shop/ItemData.h"

namespace framework {

class ShopItemView final : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static inline engine::Event<ShopItemView&> OnClicked{"ShopItemView::OnClicked"};

    bool IsPurchased() const { return _isPurchased; }
    const std::string& Hash() const { return _hash; }
    bool IsDefault() const { return _isDefault; }
    Skin* ItemSkin() const { return _itemSkin.Get(); }
    // The bottom offset of the cell's rectangle.
    float RectYPos() const { return _rectTransform->OffsetMin().y; }
    engine::Image* Outline() const { return _imageOutline.Get(); }

    void Init(const ItemData& itemData);
    // Purchased, and announced as clicked.
    void Unlock();
    // Only a purchased cell shows its selection.
    void SetSelected(bool isSelected);
    // One flash of the outline (the random pick's highlight).
    void ScaleAnim();

    void OnPointerDown(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ShopItemView>& b);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Sprite> _openedCell;
    engine::Ref<engine::Sprite> _lockedCell;
    engine::Ref<engine::Image> _imageBg;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _imageHolder;
    engine::Ref<engine::Image> _imageOutline;
    bool _isPurchased = false;
    std::string _hash;
    bool _isDefault = false;
    engine::Ref<Skin> _itemSkin;
    engine::Ref<engine::RectTransform> _rectTransform;
    const ItemData* _itemData = nullptr;  // an item of the catalogue asset, which outlives the cell
    float _animTime = 0.3f;
    engine::tween::Sequence _flash;
};

}  // namespace framework
