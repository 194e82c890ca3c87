// LoadingScreen.h — the framework's loading overlay: a background image and a fade image whose material
// property "_Scale" it animates. It is made when the container is built, survives every scene load, and
// plays its hide animation each time its loading state is exited.
//
// A fade writes "_Scale" at the end of every frame, from its start value at once to exactly its target on
// the first frame whose elapsed time reaches the duration (at once when the duration is 0 or less); its end
// actions run two ends of frame after that last write.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "framework/level_module/ILoadingScreen.h"
#include "framework/state_machine/ScriptableState.h"

namespace engine::di {
class Container;
}

namespace framework::LevelModule {

class LoadingScreen final : public engine::Behaviour, public ILoadingScreen {
public:
    static constexpr std::string_view LoadingScreenPath = "Infrastructure/LoadingScreen";
    // The fade image material's property.
    static constexpr std::string_view Scale = "_Scale";

    // Binds ILoadingScreen to a new instance of the overlay template, made when the container is built.
    static void InitializeService(engine::di::Container& container, engine::Transform& parentTransform);

    float FadeDuration = 2.0f;
    engine::Ref<engine::Image> FadeImage;
    engine::Ref<engine::Image> BackgroundImage;
    // Entered when a show fade ends.
    engine::Ref<ScriptableState> LoadingState;

    // Shows the background, fades in, then runs `onAnimationEnded` and enters LoadingState.
    void ShowLoading(std::function<void()> onAnimationEnded) override;
    // Shows the background, fades out, then runs `onAnimationEnded` and switches both images off.
    void HideLoading(std::function<void()> onAnimationEnded) override;
    void ProgressChanged(float /*progress*/) override {}

    void ForceHide();
    void ShowBG();
    void HideBG();
    void HideFade();
    // A fade already running goes on beside the new one.
    void StartFade(float targetValue, float startValue, float duration, std::function<void()> onAnimationEnded);

    static void Describe(engine::TypeBuilder<LoadingScreen>& b);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateExit() { HideLoading(nullptr); }
    engine::Coroutine Fade(float targetValue, float startValue, float duration, std::function<void()> onAnimationEnded);
    void WriteScale(float value);

    engine::Ref<ScriptableState> _loadingState;
    engine::CoroutineHandle _fadeCoroutine;
    float _minShaderScaleValue = 0.0f;
    float _maxShaderScaleValue = 0.5f;
    // The fade image's own material when the template gives it none.
    std::unique_ptr<engine::Material> _ownFadeMaterial;
};

}  // namespace framework::LevelModule
