/*
 * Shows a control's state by tinting a target graphic. Pointer events and setters change the
 * state, and each then calls ApplyTint, which works out the colour afresh from the current fields.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    // A graphic that is already assigned wins; otherwise one on the same object is used.
    if (!_targetGraphic.Get()) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    // White replaces the state colour, so a disabled component does not leave its last tint
    // behind.
    if (Graphic* g = _targetGraphic.Get(); g && _transition == SelectableTransition::ColorTint) g->SetTintColor(glm::vec4(1.0f));
}

// Repeated every update because interactability also depends on canvas groups, which can change
// without a call to this object.
void Selectable::Update() { ApplyTint(); }

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Otherwise the control would look pressed again once it is made interactable.
    if (!interactable) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::EffectiveState(GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    ApplyTint();
}

void Selectable::SetTransition(SelectableTransition transition) {
    _transition = transition;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (_transition != SelectableTransition::ColorTint) return;
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    // Disabled takes precedence over pressed.
    const glm::vec4 state = !IsInteractable() ? _colors.disabledColor : _pressed ? _colors.pressedColor : _colors.normalColor;
    g->SetTintColor(state * _colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Interactability is not checked here, so a press still ends if the control was disabled
    // meanwhile.
    if (eventData.button != 0) return;
    _pressed = false;
    ApplyTint();
}

}  // namespace engine
