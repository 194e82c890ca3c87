// Pointer.h — the tutorial's hand: hidden at its origin with the open hand until a stage moves it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace framework {

class Pointer final : public engine::Behaviour {
public:
    // Back at its origin (anchored position 0, 0) with the open hand.
    void Reset();
    void Show() { SetColorAlpha(1.0f); }
    void Hide() { SetColorAlpha(0.0f); }
    void SetHoldSprite() { _image->SetSprite(_pointerHold.Get()); }
    void SetReleaseSprite() { _image->SetSprite(_pointerRelease.Get()); }

    engine::Image& GetImage() const { return *_image; }
    engine::Sprite* HoldSprite() const { return _pointerHold.Get(); }
    engine::Sprite* ReleaseSprite() const { return _pointerRelease.Get(); }

    static void Describe(engine::TypeBuilder<Pointer>& b) {
        b.Name("framework::Pointer")
            .Field("_image", &Pointer::_image)
            .Field("_pointerHold", &Pointer::_pointerHold)
            .Field("_pointerRelease", &Pointer::_pointerRelease);
    }

protected:
    void Awake() override;

private:
    void SetColorAlpha(float alphaValue) { _image->SetAlpha(alphaValue); }

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Sprite> _pointerHold;
    engine::Ref<engine::Sprite> _pointerRelease;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace framework
