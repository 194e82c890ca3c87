/*
 * Delivers button clicks, holding them back until the press tween has played if there is one.
 * OnPointerClick stores the event data and adds a one-time handler that calls Press; Deliver
 * raises _onPointerClicked and removes that handler. With a click tween Deliver runs from
 * OnCompleteClick, otherwise straight from the click.
 */
#include "framework/ui/UIButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework {

void UIButton::Describe(engine::TypeBuilder<UIButton>& b) {
    b.Name("framework::UIButton")
        .Base<engine::Button>()
        .Field("IsDefaultAnimationInteract", &UIButton::IsDefaultAnimationInteract)
        .Field("_clickTween", &UIButton::_clickTween)
        .Field("_onPointerClickedEvent", &UIButton::_onPointerClickedEvent);
}

void UIButton::Awake() {
    Button::Awake();
    if (!_clickTween) _clickTween = GetComponent<engine::tween::TweenAnimation>();
    if (_clickTween) _clickTween->OnComplete.Add(this, &UIButton::OnCompleteClick);
    if (IsDefaultAnimationInteract && !HasClickTween())
        engine::Debug::LogWarning("UIButton '" + GetGameObject().Name() +
                                  "' has no \"click\" press tween: its clicks are delivered at once");
}

void UIButton::OnDestroy() {
    // Always: the tween component may live on another object and outlive the button.
    if (engine::tween::TweenAnimation* tween = _clickTween.Get()) tween->OnComplete.Remove(this, &UIButton::OnCompleteClick);
    Button::OnDestroy();
}

bool UIButton::HasClickTween() const {
    const engine::tween::TweenAnimation* tween = _clickTween.Get();
    if (!tween) return false;
    const auto& entries = tween->Entries();
    // A component without an entry of this id would never complete a click, so it counts as no
    // tween.
    return std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e.id == ClickTweenId; });
}

void UIButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    _pointerEventData = eventData;
    // Clicks during the animation add no second handler: three clicks before the tween completes
    // lead to one Press, with the data of the last.
    if (!_isClickAnimationPlaying)
        _onPointerClickedCurrent = _onPointerClicked.Add([this](engine::PointerEventData&) { Press(); });
    // Invoked on each accepted click, ahead of the tween and of Deliver.
    _onPointerClickedEvent.Invoke();
    if (IsDefaultAnimationInteract && HasClickTween()) {
        // Set before Play, so that a tween completing inside the call would still leave the flag
        // cleared.
        _isClickAnimationPlaying = true;
        _clickTween->Play(std::string(ClickTweenId));
        return;
    }
    Deliver();
}

void UIButton::OnCompleteClick(const std::string& id) {
    if (id != ClickTweenId) return;
    Deliver();
    if (_clickTween) _clickTween->Rewind(std::string(ClickTweenId));
    _isClickAnimationPlaying = false;
}

void UIButton::Deliver() {
    _onPointerClicked.Raise(_pointerEventData);
    // Left in place, the handler would make the next click call Press twice.
    _onPointerClicked.Remove(_onPointerClickedCurrent);
}

}  // namespace framework
