// TutorialController.h — progress through the first level's tutorial: find the alien, take the blaster, zap
// the alien. The stage owners (scanner, blaster) raise OnTriggerTutorialCompletion to finish their stage; the
// next stage to play is saved under "tutorialStage", and an unfinished tutorial starts over at the next run.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/IModule.h"

namespace game {

class TutorialController final : public framework::IModule {
public:
    enum class TutorialStage { FindTheAlien = 0, TakeBlaster = 1, ZapAlien = 2 };
    // The stage value of a finished tutorial: the number of stages.
    static constexpr int kStageCount = 3;

    // A stage begins; raised with kStageCount once the last one is done.
    static inline engine::Event<TutorialStage> OnTutorialStarts{"TutorialController::OnTutorialStarts"};
    static inline engine::Event<TutorialStage> OnTutorialCompleted{"TutorialController::OnTutorialCompleted"};
    // Raised by a stage's owner to finish that stage.
    static inline engine::Event<TutorialStage> OnTriggerTutorialCompletion{
        "TutorialController::OnTriggerTutorialCompletion"};

    static void InitializeModule(engine::di::Container& container);

    // Reads the saved stage and starts hearing OnTriggerTutorialCompletion; raises nothing.
    void Initialize();
    // Stops hearing it.
    void OnDestroy();

    // Finishes `stage`: progress becomes stage + 1, whatever the current stage was.
    void CompleteTutorialStage(TutorialStage stage);
    bool IsTutorialCompleted() const { return _currentStage >= kStageCount; }

    // Once true, true for the rest of the run.
    bool isTutorialCompleted() const { return _isTutorialCompleted; }
    int tutorialStage() const { return _currentStage; }

    static void Describe(engine::TypeBuilder<TutorialController>& b);

private:
    void TriggerTutorialCompletion(TutorialStage stage);

    bool _isTutorialCompleted = false;
    int _currentStage = 0;
};

}  // namespace game
