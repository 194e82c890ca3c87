/*
 * Moves the tutorial on when a stage's owner raises OnTriggerTutorialCompletion, which leads to
 * CompleteTutorialStage once Initialize has subscribed. Each completion is announced, stored
 * through SaveManager and followed by the start of the next stage.
 */
#include "game/modules/TutorialController.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "game/handlers/SaveManager.h"

namespace game {

void TutorialController::InitializeModule(engine::di::Container& container) {
    container.Bind<TutorialController>().FromNew().AsSingle().NonLazy();
}

void TutorialController::Initialize() {
    OnTriggerTutorialCompletion.Add(this, &TutorialController::CompleteTutorialStage);
    int stage = SaveManager::Instance().GetTutorialStage();
    // A saved 2 goes back to 0, while a saved 3 is kept and marks the tutorial complete.
    if (stage < kStageCount) stage = 0;  // an unfinished tutorial starts over from its first stage
    _currentStage = stage;
    if (_currentStage >= kStageCount) _isTutorialCompleted = true;
}

void TutorialController::OnDestroy() {
    OnTriggerTutorialCompletion.Remove(this, &TutorialController::CompleteTutorialStage);
}

void TutorialController::CompleteTutorialStage(TutorialStage stage) {
    // Raised before the progress moves, so a listener still reads the old stage from
    // tutorialStage().
    OnTutorialCompleted.Raise(stage);
    _currentStage = static_cast<int>(stage) + 1;
    SaveManager::Instance().SaveTutorialStage(_currentStage);
    // Finishing an earlier stage again lowers _currentStage but does not clear this flag.
    if (_currentStage >= kStageCount) _isTutorialCompleted = true;
    // After ZapAlien this is 3, a value the enum's int base can hold.
    const auto started = static_cast<TutorialStage>(_currentStage);
    OnTutorialStarts.Raise(started);
    // Past the last stage the value has no member name, so its digits are logged.
    engine::Debug::Log("<color=green>OnTutorialStarts " + engine::EnumToString(started) + "</color>");
}

void TutorialController::TriggerTutorialCompletion(TutorialStage stage) { OnTriggerTutorialCompletion.Raise(stage); }

void TutorialController::Describe(engine::TypeBuilder<TutorialController>& b) {
    b.Name("game::TutorialController")
        .Marker<framework::IModule>()
        .Static<framework::TypeInitializer::ModuleInitializer>(framework::TypeInitializer::InitializeModuleName,
                                                               &TutorialController::InitializeModule);
}

}  // namespace game
