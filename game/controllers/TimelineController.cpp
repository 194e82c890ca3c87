#include "game/controllers/TimelineController.h"

#include "game/player/PlayerManager.h"

namespace game {

void TimelineController::Awake() {
    OnGameStart.Add(this, &TimelineController::StartTimeline);
    PlayerManager::OnControlToggle.Add(this, &TimelineController::DisableTimeline);
}

void TimelineController::OnDestroy() {
    OnGameStart.Remove(this, &TimelineController::StartTimeline);
    PlayerManager::OnControlToggle.Remove(this, &TimelineController::DisableTimeline);
}

// A level without a timeline has nothing to play; the tap's other listeners must still hear it.
void TimelineController::StartTimeline() {
    ContinueTimeline();
}

void TimelineController::DisableTimeline(bool /*mode*/) {
    StopTimeline();
}

void TimelineController::ContinueTimeline() {
    if (auto* timeline = _timeline.Get()) timeline->Play();
}

void TimelineController::StopTimeline() {
    if (auto* timeline = _timeline.Get()) timeline->Pause();
}

}  // namespace game
