// BasicLoadingScreen.h — a loading screen whose text cycles "Loading", "Loading.", "Loading..", "Loading..."
// one step per tick of real time (0.2 s unless authored). Hide stops the animation and removes the screen.
#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "toolkit/ui_elements/LoadingScreen.h"

namespace toolkit::UIElements {

class BasicLoadingScreen final : public LoadingScreen {
public:
    engine::Ref<engine::Text> loadingText;

    // Each call starts another animation on the same text.
    void Show() override;
    void Hide() override;

    static void Describe(engine::TypeBuilder<BasicLoadingScreen>& b) {
        b.Name("toolkit::UIElements::BasicLoadingScreen")
            .Base<LoadingScreen>()
            .Field("loadingText", &BasicLoadingScreen::loadingText)
            .Field("_loadingTextAnimationTick", &BasicLoadingScreen::_loadingTextAnimationTick);
    }

protected:
    void Awake() override;

private:
    engine::Coroutine AnimateText();

    engine::WaitForSecondsRealtime _waitTime;
    float _loadingTextAnimationTick = 0.2f;
};

}  // namespace toolkit::UIElements
