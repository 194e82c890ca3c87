/*
 * Links the wheel to the Collect label and the buttons: each multiplier the wheel announces
 * rewrites the label, and taps are forwarded to the wheel.
 */
#include "framework/roulette/RouletteManager.h"

#include <string>

#include "framework/screens/AdPlacementIDs.h"
#include "framework/utils/RewardedVideo.h"

namespace framework {

void RouletteManager::Awake() {
    if (BaseRoulette* wheel = roulette.Get()) wheel->OnValueChanged.Add(this, &RouletteManager::ShowMultiplier);
}

void RouletteManager::OnDestroy() {
    if (BaseRoulette* wheel = roulette.Get()) wheel->OnValueChanged.Remove(this, &RouletteManager::ShowMultiplier);
}

void RouletteManager::ShowMultiplier(int boost) { _label->SetText("Collect! x" + std::to_string(boost)); }

void RouletteManager::SetListener(IRouletteListener* rouletteListener) { roulette->SetActionImplementation(rouletteListener); }

void RouletteManager::Activate() { roulette->Activate(); }

void RouletteManager::OnClickResult() {
    const engine::Ref<BaseRoulette> wheel = roulette;
    // Holds a Ref, not this, so a wheel destroyed during the video is skipped. GetResultAction
    // then makes its own video request under the wheel's placement.
    ShowRewardedVideo(AdPlacementIDs::RouletteReward, [wheel] {
        if (BaseRoulette* w = wheel.Get()) w->GetResultAction();
    });
}

void RouletteManager::OnClickDecline() { roulette->DeclineAction(); }

}  // namespace framework
