/*
 * Drives the loading overlay and the framework's state machine from one event. Toggle enters the
 * requested state first and then shows or hides the overlay, so a failed lookup leaves the overlay
 * as it was. Show and Hide share _hideFade, which either of them kills before going on. Initialize
 * has to run before the first toggle, since it supplies the state machine and the container.
 */
#include "game/ui/LoadingScreen.h"

#include <stdexcept>
#include <utility>

#include "engine/di/Injection.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/state_machine/ScriptableState.h"

namespace game {

namespace {
constexpr float kIconPulseScale = 1.1f;
constexpr float kIconPulseSeconds = 1.0f;
}  // namespace

void LoadingScreen::Initialize(framework::StateMachine& stateMachine) {
    _stateMachine = &stateMachine;
    engine::Transform& own = GetTransform();
    _container = own.ChildCount() > 0 ? &own.GetChild(0)->GetGameObject() : nullptr;
    StartAnimation();
}

void LoadingScreen::Awake() {
    OnLoadingScreenToggled.Add(this, &LoadingScreen::Toggle);
}

void LoadingScreen::OnDestroy() {
    OnLoadingScreenToggled.Remove(this, &LoadingScreen::Toggle);
    // The fade's completion captures a bare this, so it must not outlive the component.
    _hideFade.Kill();
}

void LoadingScreen::Toggle(bool show, StateNames state) {
    if (!_stateMachine)
        throw std::logic_error("The loading overlay has no state machine: it was not injected");
    const framework::ExitableState* current = _stateMachine->currentState();
    // Copied before Enter, while current is still the state being left, and stored at the very
    // end, so a toggle that throws or changes nothing keeps the older name.
    std::string remembered = current ? current->Name() : std::string();
    // Throws for an unlisted state, and std::bad_cast for a listed one that is not a plain state.
    auto& target =
        dynamic_cast<framework::ScriptableState&>(_stateMachine->GetState(engine::EnumToString(state)));
    if (&target == current) return;

    target.Enter();
    if (show) {
        Show();
    } else {
        Hide();
        target.Ready();
    }
    _previousState = std::move(remembered);
}

void LoadingScreen::Show() {
    // Killed, not completed: its end would switch the overlay off under the new show.
    _hideFade.Kill();
    _container->SetActive(true);
    _canvasGroup->SetAlpha(1.0f);
    _raycastBlocker->SetRaycastTarget(true);
}

void LoadingScreen::Hide() {
    // Drops an earlier fade, so a repeated hide leaves a single tween and a single completion.
    _hideFade.Kill();
    // The screen that ends the load is already under the fading overlay and takes taps from its first frame.
    _raycastBlocker->SetRaycastTarget(false);
    _hideFade = engine::tween::Alpha(*_canvasGroup, 0.0f, kHideSeconds)
                    .WithEase(engine::tween::Ease::Linear)
                    .OnComplete([this] { _container->SetActive(false); });
}

// Swells the icon to 1.1 and back, one second each way, whether or not the overlay is showing.
void LoadingScreen::StartAnimation() {
    if (engine::Transform* icon = _iconTransform.Get())
        engine::tween::Scale(*icon, kIconPulseScale, kIconPulseSeconds)
            .WithEase(engine::tween::Ease::InOutSine)
            .WithLoops(-1, engine::tween::LoopType::Yoyo);
}

void LoadingScreen::Describe(engine::TypeBuilder<LoadingScreen>& b) {
    b.Name("game::LoadingScreen")
        .Static<engine::di::InjectSig>(engine::di::kInjectName,
                                       engine::di::Method<&LoadingScreen::Initialize>())
        .Field("_iconTransform", &LoadingScreen::_iconTransform)
        .Field("_raycastBlocker", &LoadingScreen::_raycastBlocker)
        .Field("_canvasGroup", &LoadingScreen::_canvasGroup);
}

}  // namespace game
