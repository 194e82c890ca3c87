/*
 * Plays the stages in list order, one at a time. Entering a stage subscribes NextStage to its end
 * event, and that handler enters the following stage or finishes by resetting the pointer and
 * running the callback. EndTutorial leaves early by the same cleanup.
 */
#include "framework/tutorial/Tutorial.h"

#include <utility>

namespace framework {

void Tutorial::Init(Pointer* pointer, engine::StringEvent* defaultExitStageEvent, TutorialPopupEvent* showTutorialPopupEvent,
                    engine::GameEvent* closeTutorialPopupEvent, UnmaskController* unmaskController) {
    _pointer = pointer;
    _unmaskController = unmaskController;
    for (Stage& stage : Stages)
        stage.Init(pointer, defaultExitStageEvent, showTutorialPopupEvent, closeTutorialPopupEvent, unmaskController);
}

void Tutorial::Play(std::function<void()> callback) {
    _playCallback = std::move(callback);
    _stageIndex = 0;
    EnterStage();
}

void Tutorial::EnterStage() {
    _currentStage = &Stages[static_cast<std::size_t>(_stageIndex)];
    // Subscribed before Enter, so an end raised during entry is not missed.
    _currentStage->OnStageEnd.Add(this, &Tutorial::NextStage);
    _currentStage->Enter();
}

void Tutorial::NextStage() {
    if (_currentStage) _currentStage->OnStageEnd.Remove(this, &Tutorial::NextStage);
    ++_stageIndex;
    // With three stages the index runs 0, 1, 2; the end of the last makes it 3 and finishes the
    // tutorial.
    if (_stageIndex < static_cast<int>(Stages.size())) {
        EnterStage();
        return;
    }
    _currentStage = nullptr;
    ResetPointer();
    // The member is emptied before the call, so a callback that starts Play again keeps its new
    // callback.
    if (auto callback = std::exchange(_playCallback, nullptr)) callback();
}

void Tutorial::EndTutorial(bool runCallback) {
    if (Stage* stage = std::exchange(_currentStage, nullptr)) {
        // Unsubscribed first, because ExitStage raises OnStageEnd and would otherwise enter the
        // next stage.
        stage->OnStageEnd.Remove(this, &Tutorial::NextStage);
        stage->ExitStage();
    }
    ResetPointer();
    auto callback = std::exchange(_playCallback, nullptr);
    if (runCallback && callback) callback();
}

void Tutorial::ResetPointer() {
    if (Pointer* pointer = _pointer.Get()) {
        pointer->Hide();
        pointer->Reset();
    }
}

}  // namespace framework
