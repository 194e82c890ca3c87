// ItemData.h — one item of a shop category: its skin and its picture.
#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "framework/shop/Skin.h"

namespace framework {

class ItemData {
public:
    Skin* ItemSkin() const { return _skin.Get(); }
    engine::Sprite* Image() const { return _image.Get(); }
    // Set when the shop file is first made: true for the first item of each category.
    bool IsDefault() const { return _isDefault; }
    void SetIsDefault(bool isDefault) { _isDefault = isDefault; }

    // The skin's hash ("" without a skin).
    std::string Hash() const;
    bool IsPurchased() const;

    static void Describe(engine::TypeBuilder<ItemData>& b) {
        b.Name("framework::ItemData").Field("_skin", &ItemData::_skin).Field("_image", &ItemData::_image);
    }

private:
    engine::Ref<Skin> _skin;
    engine::Ref<engine::Sprite> _image;
    bool _isDefault = false;
};

}  // namespace framework
