/*
 * Drives one material float between two bounds to cover and uncover the screen around a load.
 * ShowLoading and HideLoading both go through StartFade to the Fade coroutine, which writes the
 * value frame by frame and then runs a closing lambda. Showing ends by entering LoadingState; the
 * exit event of _loadingState, subscribed in Awake, starts the hide. Image, material and state
 * references may be empty, and the steps that need them are then skipped.
 */
#include "framework/level_module/LoadingScreen.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/MissingResourceError.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace framework::LevelModule {

void LoadingScreen::InitializeService(engine::di::Container& container, engine::Transform& /*parentTransform*/) {
    // Loaded once, before the binding; the lambda copies the pointer, since this local is gone by
    // the time the container calls it.
    const engine::Template* source = &LoadRequiredResource<engine::Template>(LoadingScreenPath);
    // At the root of the scene rather than under the installer: the overlay keeps itself across loads.
    container.Bind<ILoadingScreen>()
        .To<LoadingScreen>()
        .FromComponentInNewObject([source](engine::Transform*) -> engine::GameObject& {
            return engine::Instantiate(*source);
        })
        .AsSingle()
        .NonLazy();
}

// The material has to be in place before ForceHide, whose WriteScale drops the value when the
// image has none. Only an overlay without a parent is marked to survive loads.
void LoadingScreen::Awake() {
    if (ScriptableState* state = _loadingState.Get()) state->OnExit.Add(this, &LoadingScreen::OnStateExit);
    if (!GetGameObject().Parent()) engine::DontDestroyOnLoad(GetGameObject());
    if (engine::Image* fade = FadeImage.Get(); fade && !fade->GetMaterial()) {
        // The image receives a bare pointer, so this component keeps ownership and must hold the
        // material as long as the image uses it.
        _ownFadeMaterial = std::make_unique<engine::Material>("UI/Default");
        fade->SetMaterial(_ownFadeMaterial.get());
    }
    ForceHide();
}

void LoadingScreen::OnDestroy() {
    if (ScriptableState* state = _loadingState.Get()) state->OnExit.Remove(this, &LoadingScreen::OnStateExit);
}

void LoadingScreen::ShowLoading(std::function<void()> onAnimationEnded) {
    ShowBG();
    // The target comes before the start in the argument list: with the defaults this runs from 0
    // to 0.5 over 2 seconds, passing 0.25 after one second.
    StartFade(_maxShaderScaleValue, _minShaderScaleValue, FadeDuration,
              [this, onAnimationEnded = std::move(onAnimationEnded)] {
                  // The caller's action runs before the state is entered, so whatever it sets up
                  // is ready for the state's enter handlers.
                  if (onAnimationEnded) onAnimationEnded();
                  if (ScriptableState* state = LoadingState.Get()) state->Enter();
              });
}

void LoadingScreen::HideLoading(std::function<void()> onAnimationEnded) {
    ShowBG();
    // The show fade reversed, 0.5 down to 0 by default. The images go off only in the closing
    // lambda, so they stay visible throughout the fade.
    StartFade(_minShaderScaleValue, _maxShaderScaleValue, FadeDuration,
              [this, onAnimationEnded = std::move(onAnimationEnded)] {
                  if (onAnimationEnded) onAnimationEnded();
                  HideBG();
                  HideFade();
              });
}

void LoadingScreen::ForceHide() {
    HideBG();
    HideFade();
    // Leaves the material at the value from which a show fade starts.
    WriteScale(_minShaderScaleValue);
}

void LoadingScreen::ShowBG() {
    if (engine::Image* background = BackgroundImage.Get()) background->GetGameObject().SetActive(true);
}

void LoadingScreen::HideBG() {
    if (engine::Image* background = BackgroundImage.Get()) background->GetGameObject().SetActive(false);
}

void LoadingScreen::HideFade() {
    if (engine::Image* fade = FadeImage.Get()) fade->GetGameObject().SetActive(false);
}

void LoadingScreen::StartFade(float targetValue, float startValue, float duration,
                              std::function<void()> onAnimationEnded) {
    _fadeCoroutine = StartCoroutine(Fade(targetValue, startValue, duration, std::move(onAnimationEnded)));
}

engine::Coroutine LoadingScreen::Fade(float targetValue, float startValue, float duration,
                                      std::function<void()> onAnimationEnded) {
    if (engine::Image* fade = FadeImage.Get()) fade->GetGameObject().SetActive(true);
    // Equal ends skip the loop: nothing is written, and only the wait below precedes the end
    // action.
    bool reached = startValue == targetValue;
    float elapsed = 0.0f;
    // Time is added after progress is taken, so the first pass writes the start value. From 0 to
    // 0.5 over 2 seconds with half-second frames, the writes are 0, 0.125, 0.25, 0.375 and 0.5.
    while (!reached) {
        // The end is decided by progress, not by comparing floats, and then lands exactly on the target.
        float progress = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        reached = progress >= 1.0f;
        float value = reached ? targetValue : startValue + (targetValue - startValue) * progress;
        elapsed += engine::Time::DeltaTime();
        WriteScale(value);
        co_yield engine::WaitForEndOfFrame{};
    }
    // Reached even when the loop was skipped, so the end action is always put off by at least one
    // end of frame.
    co_yield engine::WaitForEndOfFrame{};
    // Cleared before the end action, which may itself start a fade; clearing afterwards would wipe
    // the new fade's handle.
    _fadeCoroutine = {};
    if (onAnimationEnded) onAnimationEnded();
}

void LoadingScreen::WriteScale(float value) {
    if (engine::Image* fade = FadeImage.Get())
        if (engine::Material* material = fade->GetMaterial()) material->SetFloat(Scale, value);
}

void LoadingScreen::Describe(engine::TypeBuilder<LoadingScreen>& b) {
    // Both state references are registered separately, and nothing here makes them the same state.
    b.Name("framework::LevelModule::LoadingScreen")
        .Marker<IService>()
        .Static<TypeInitializer::ServiceInitializer>(TypeInitializer::InitializeServiceName,
                                                     &LoadingScreen::InitializeService)
        .Field("_loadingState", &LoadingScreen::_loadingState)
        .Field("FadeDuration", &LoadingScreen::FadeDuration)
        .Field("FadeImage", &LoadingScreen::FadeImage)
        .Field("BackgroundImage", &LoadingScreen::BackgroundImage)
        .Field("LoadingState", &LoadingScreen::LoadingState)
        .Field("_minShaderScaleValue", &LoadingScreen::_minShaderScaleValue)
        .Field("_maxShaderScaleValue", &LoadingScreen::_maxShaderScaleValue)
        .Command("ShowBG", &LoadingScreen::ShowBG)
        .Command("HideBG", &LoadingScreen::HideBG)
        .Command("HideFade", &LoadingScreen::HideFade)
        .Command("ForceHide", &LoadingScreen::ForceHide);
}

}  // namespace framework::LevelModule
