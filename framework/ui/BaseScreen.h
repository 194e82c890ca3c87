// BaseScreen.h — a full-screen panel that belongs to one state of the state machine: it fades in when the
// state is entered and out when it exits, and tells its companions when showing and hiding start and end.
//
// Hidden (alpha 0, canvas off, no input) until shown; input comes on once the fade-in has completed and
// stays on until the fade-out has. A show that comes while a hide is still fading first completes that hide
// (its end steps run), so a state re-entered within a fade ends with the screen shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/state_machine/ExitableState.h"
#include "framework/ui/IElement.h"

namespace framework {

class BaseScreen : public engine::Behaviour, public IElement {
public:
    engine::Event<> OnShowStarted;
    engine::Event<> OnHideStarted;  // nothing in the framework listens to it
    engine::Event<> OnShowFinished;
    engine::Event<> OnHideFinished;

    void Show() override;
    void Hide() override;
    void Close();
    void OnStateEnter();
    void OnStateExit();

    float AnimDuration() const { return _animDuration; }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<engine::Ref<ExitableState>>("_exitableState",
                                                     static_cast<engine::Ref<ExitableState> D::*>(&BaseScreen::_exitableState))
            .template Field<float>("_animDuration", static_cast<float D::*>(&BaseScreen::_animDuration));
    }
    static void Describe(engine::TypeBuilder<BaseScreen>& b) {
        b.Name("framework::BaseScreen");
        DescribeFields(b);
        b.Command("Close", &BaseScreen::Close);
    }

protected:
    // The state, the canvas group and the canvas on the same object are required: without them the screen
    // is not created (an error names it).
    void Awake() override;
    void OnDestroy() override;

    // The exit of the state; its enter too when it is a ScriptableState. A subclass that needs a payload
    // subscribes to it itself.
    virtual void SubscribeToStateEvents();
    virtual void UnsubscribeFromStateEvents();
    virtual void InitScreen();
    virtual void OnInited() {}
    virtual void OnDestroyed() { UnsubscribeFromStateEvents(); }
    virtual void OnShown() {}
    virtual void OnHidden() {}

    engine::Ref<ExitableState> _exitableState;
    float _animDuration = 0.5f;
    engine::Ref<IElement> _element;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Canvas> _canvas;

private:
    engine::tween::Tween _showTween;
    engine::tween::Tween _hideTween;
};

}  // namespace framework
