/*
 * Clicks of button 0 go through Press, which checks that input is accepted.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0) return;
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace engine
