// Image.h — a sprite (or a plain colour) filling a RectTransform.
//
// Filled images draw the fill amount of the sprite (Horizontal and Vertical from the fill origin,
// Radial360 round from it, clockwise or not); the renderer reads the values. The pointer hits the whole
// rectangle whatever is filled.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic, public ILayoutElement {
public:
    Image() = default;

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Resizes the rectangle to the sprite's size in canvas units (its pixels at 100 pixels per unit).
    void SetNativeSize() override;
    glm::vec2 NativeSize() const;
    // Where the sprite is drawn inside the rectangle (local space): the whole rectangle, or the largest
    // centred part with the sprite's aspect when preserveAspect is on.
    UiRect DrawingRect() const;

    // A sprite's native size is its preferred size in layouts.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return NativeSize().x; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return NativeSize().y; }
    float FlexibleHeight() const override { return -1; }

    static void Describe(TypeBuilder<Image>& b) {
        b.Name("engine::Image")
            .Base<Graphic>()
            .Field("_sprite", &Image::_sprite)
            .Field("_type", &Image::_type)
            .Field("_fillMethod", &Image::_fillMethod)
            .Field("_fillAmount", &Image::_fillAmount)
            .Field("_fillOrigin", &Image::_fillOrigin)
            .Field("_fillClockwise", &Image::_fillClockwise)
            .Field("_preserveAspect", &Image::_preserveAspect)
            .Command("SetFillAmount", &Image::SetFillAmount)
            .Command("SetSprite", &Image::SetSprite);
    }

private:
    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
