/*
 * Fades a screen in and out on the events of its state and switches canvas and input to match.
 * State events reach Show and Hide through _element; each starts an alpha tween whose completion
 * callback does the end steps, calls the subclass hook and raises the finished event. Both rely on
 * the canvas and group that Awake finds.
 */
#include "framework/ui/BaseScreen.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "framework/state_machine/ScriptableState.h"

namespace framework {

void BaseScreen::Awake() {
    _element = static_cast<IElement*>(this);
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _canvas = GetComponent<engine::Canvas>();
    // Only the first missing part is named, in the order state, group, canvas.
    const char* missing = !_exitableState ? "its state (_exitableState)"
                          : !_canvasGroup ? "a canvas group on its object"
                          : !_canvas      ? "a canvas on its object"
                                          : nullptr;
    if (missing) throw std::invalid_argument("The screen '" + GetGameObject().Name() + "' needs " + missing);
    SubscribeToStateEvents();
    InitScreen();
}

void BaseScreen::OnDestroy() {
    // The completion callbacks capture this, so neither tween may outlive the screen.
    _showTween.Kill();
    _hideTween.Kill();
    // An override of OnDestroyed has to call the base version, which does the unsubscribing.
    OnDestroyed();
}

void BaseScreen::SubscribeToStateEvents() {
    ExitableState* state = _exitableState.Get();
    if (!state) return;
    state->OnExit.Add(this, &BaseScreen::OnStateExit);
    if (auto* scriptable = dynamic_cast<ScriptableState*>(state)) scriptable->OnEnter.Add(this, &BaseScreen::OnStateEnter);
}

void BaseScreen::UnsubscribeFromStateEvents() {
    ExitableState* state = _exitableState.Get();
    if (!state) return;
    state->OnExit.Remove(this, &BaseScreen::OnStateExit);
    if (auto* scriptable = dynamic_cast<ScriptableState*>(state)) scriptable->OnEnter.Remove(this, &BaseScreen::OnStateEnter);
}

void BaseScreen::InitScreen() {
    _canvasGroup->SetAlpha(0.0f);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    _canvas->SetEnabled(false);
    OnInited();
}

void BaseScreen::Show() {
    // Must come before the canvas is enabled: the end steps of the hide switch it off, and run
    // later they would leave the shown screen invisible.
    if (_hideTween.IsActive()) _hideTween.Complete();
    OnShowStarted.Raise();
    _canvas->SetEnabled(true);
    _showTween = engine::tween::Alpha(*_canvasGroup, 1.0f, _animDuration).OnComplete([this] {
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetBlocksRaycasts(true);
        OnShown();
        OnShowFinished.Raise();
    });
}

void BaseScreen::Hide() {
    OnHideStarted.Raise();
    _hideTween = engine::tween::Alpha(*_canvasGroup, 0.0f, _animDuration).OnComplete([this] {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
        // OnHidden still sees an enabled canvas; OnHideFinished listeners find it off.
        OnHidden();
        _canvas->SetEnabled(false);
        OnHideFinished.Raise();
    });
}

void BaseScreen::Close() { _element->Hide(); }
void BaseScreen::OnStateEnter() { _element->Show(); }
void BaseScreen::OnStateExit() { _element->Hide(); }

}  // namespace framework
