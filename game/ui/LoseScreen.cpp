/*
 * Plays the lose sound and requests a level-end ad on start, then turns the first accepted retry
 * into another ad request and a level restart.
 */
#include "game/ui/LoseScreen.h"

#include "game/controllers/GameManager.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "game/modules/SoundManager.h"

namespace game {

void LoseScreen::Start() {
    UIScreen::Start();
    SoundManager::OnPlaySound.Raise(_audioSource.Get(), SoundSettings::SoundType::Lose, 0);
    UniversalAdsImplementation::ShowAdOnLevelEnd("");
}

void LoseScreen::TryAgain() {
    if (!_isActive || _isTapped) return;
    // Set before the calls below, so a repeated tap is ignored.
    _isTapped = true;
    UniversalAdsImplementation::ShowAdOnLevelEnd("lose_no_thanks");
    GameManager::OnLevelRestart.Raise();
}

}  // namespace game
