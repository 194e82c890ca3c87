/*
 * Connects the win and lose buttons to their states while the screen is shown, and disconnects
 * them again on hiding and on destruction.
 */
#include "framework/screens/GameScreen.h"

namespace framework::Screens {

void GameScreen::OnShown() {
    _loseBtn->OnClick().AddListener(this, &GameScreen::OnLoseButtonClick);
    _winBtn->OnClick().AddListener(this, &GameScreen::OnWinButtonClick);
}

void GameScreen::OnHidden() {
    _loseBtn->OnClick().RemoveListener(this, &GameScreen::OnLoseButtonClick);
    _winBtn->OnClick().RemoveListener(this, &GameScreen::OnWinButtonClick);
}

void GameScreen::OnDestroyed() {
    BaseScreen::OnDestroyed();
    // Buttons of other objects may outlive the screen: leave them no handler of it.
    if (engine::Button* lose = _loseBtn.Get()) lose->OnClick().RemoveListener(this, &GameScreen::OnLoseButtonClick);
    // Get() is checked because the button may already be gone, whereas OnShown and OnHidden need
    // both buttons present.
    if (engine::Button* win = _winBtn.Get()) win->OnClick().RemoveListener(this, &GameScreen::OnWinButtonClick);
}

void GameScreen::OnWinButtonClick() { _winState->Enter(LevelReward); }

void GameScreen::OnLoseButtonClick() { _loseState->Enter(); }

}  // namespace framework::Screens
