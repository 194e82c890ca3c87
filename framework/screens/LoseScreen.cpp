/*
 * Prepares the two level moves at injection and runs them when a button asks for them. Construct
 * must come first, because until then both delegates are empty functions. The retry button is
 * timed separately: showing the screen starts a delay that ends in its pop-in.
 */
#include "framework/screens/LoseScreen.h"

#include "engine/di/Injection.h"
#include "framework/screens/AdPlacementIDs.h"
#include "framework/screens/AppearDelay.h"
#include "framework/screens/LevelMove.h"
#include "framework/utils/RewardedVideo.h"

namespace framework::Screens {

void LoseScreen::Describe(engine::TypeBuilder<LoseScreen>& b) {
    b.Name("framework::Screens::LoseScreen")
        .Base<BaseScreen>()
        .Static<engine::di::InjectSig>(engine::di::kInjectName, engine::di::Method<&LoseScreen::Construct>())
        .Field("_menuState", &LoseScreen::_menuState)
        .Field("_retryBtn", &LoseScreen::_retryBtn)
        .Command("OnRetry", &LoseScreen::OnRetry)
        .Command("OnSkipLevel", &LoseScreen::OnSkipLevel);
}

void LoseScreen::Construct(LevelController& levelController) {
    const engine::Ref<LevelController> levels(levelController);
    const engine::Ref<LoseScreen> self(this);
    auto enterMenu = [self] {
        // The screen is looked up again when the load reports back, as it may be gone by then.
        if (LoseScreen* screen = self.Get()) screen->_menuState->Enter();
    };
    _retryLevelDelegate = [levels, enterMenu] { levels->LoadCurrentLevel(true, enterMenu); };
    _skipLevelDelegate = [levels, enterMenu] { levels->LoadNextLevel(true, enterMenu); };
}

void LoseScreen::OnInited() { _appearAnim = GetComponent<AppearAllItemsAnim>(); }

void LoseScreen::OnShown() { ShowRetryAfterItems().Forget(); }

engine::Task<void> LoseScreen::ShowRetryAfterItems() {
    // Taken before the wait, because after it "this" may point to a destroyed screen.
    const engine::Ref<LoseScreen> self(this);
    co_await engine::Delay(AppearDelayMilliseconds(*_appearAnim));
    if (LoseScreen* screen = self.Get()) screen->_retryBtn->Show();
}

// Lets the next showing pop the button in again.
void LoseScreen::OnHidden() { _retryBtn->Hide(); }

void LoseScreen::OnRetry() { RunLevelMove(_retryLevelDelegate, *this, "_retryLevelDelegate"); }

void LoseScreen::OnSkipLevel() {
    const engine::Ref<LoseScreen> self(this);
    // The level move runs inside the video's callback, so pressing the button alone does not skip
    // the level.
    ShowRewardedVideo(AdPlacementIDs::SkipLevel, [self] {
        if (LoseScreen* screen = self.Get()) RunLevelMove(screen->_skipLevelDelegate, *screen, "_skipLevelDelegate");
    });
}

}  // namespace framework::Screens
