// LoadingScreen.h — the game's loading overlay. OnLoadingScreenToggled(show, state) enters the named state
// of the framework's state machine and shows the overlay at once, blocking touches, or fades it out over 0.5 s
// (the state's Ready fires as the fade starts; touches pass from its start). A toggle to the state that is
// already current changes nothing.
//
// Showing the overlay stops a fade-out that is still running, so a show right after a hide stays shown.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/state_machine/StateMachine.h"
#include "framework/state_machine/StateTransitionHolder.h"

namespace game {

class LoadingScreen final : public engine::Behaviour {
public:
    using StateNames = framework::StateTransitionHolder::StateNames;

    static constexpr float kHideSeconds = 0.5f;

    // Raised by scene loads to show the overlay, and by the menu and the store to hide it. An unlisted state
    // throws to the raiser (the overlay keeps its look).
    static inline engine::Event<bool, StateNames> OnLoadingScreenToggled{
        "LoadingScreen::OnLoadingScreenToggled"};

    // Method injection: takes the overlay's first child as the part switched on and off and starts the
    // icon's pulse.
    void Initialize(framework::StateMachine& stateMachine);

    // The name of the state that was current before the last accepted toggle; empty when there was none.
    const std::string& previousState() const { return _previousState; }

    static void Describe(engine::TypeBuilder<LoadingScreen>& b);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Toggle(bool show, StateNames state);
    void Show();
    void Hide();
    void StartAnimation();

    engine::Ref<engine::Transform> _iconTransform;
    engine::Ref<engine::Image> _raycastBlocker;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::string _previousState;
    engine::Ref<engine::GameObject> _container;
    framework::StateMachine* _stateMachine = nullptr;
    engine::tween::Tween _hideFade;
};

}  // namespace game
