/*
 * Starts the hand hidden and puts it back at its origin with the open-hand sprite.
 */
#include "framework/tutorial/Pointer.h"

namespace framework {

void Pointer::Awake() {
    // Null on a plain transform; Reset then changes the sprite alone.
    _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    SetColorAlpha(0.0f);
    Reset();
}

void Pointer::Reset() {
    if (_rectTransform) _rectTransform->SetAnchoredPosition({0.0f, 0.0f});
    SetReleaseSprite();
}

}  // namespace framework
