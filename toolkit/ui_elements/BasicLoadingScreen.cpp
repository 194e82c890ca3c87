#include "toolkit/ui_elements/BasicLoadingScreen.h"

#include "engine/core/GameObject.h"

namespace toolkit::UIElements {

void BasicLoadingScreen::Awake() {
    LoadingScreen::Awake();
    _waitTime = engine::WaitForSecondsRealtime{_loadingTextAnimationTick};
}

void BasicLoadingScreen::Show() { StartCoroutine(AnimateText()); }

void BasicLoadingScreen::Hide() {
    StopAllCoroutines();
    engine::Destroy(GetGameObject());
}

engine::Coroutine BasicLoadingScreen::AnimateText() {
    static constexpr const char* kFrames[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    while (true) {
        for (const char* frame : kFrames) {
            if (auto* text = loadingText.Get()) text->SetText(frame);
            co_yield _waitTime;
        }
    }
}

}  // namespace toolkit::UIElements
