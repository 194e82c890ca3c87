// Tutorial.h — a tutorial: its stages played in order, each entered when the one before it ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/tutorial/Stage.h"

namespace framework {

class Tutorial {
public:
    std::string Id;
    std::vector<Stage> Stages;

    void Init(Pointer* pointer, engine::StringEvent* defaultExitStageEvent, TutorialPopupEvent* showTutorialPopupEvent,
              engine::GameEvent* closeTutorialPopupEvent, UnmaskController* unmaskController);
    // Enters the first stage; `callback` runs once, when the tutorial ends. Needs at least one stage.
    void Play(std::function<void()> callback = {});
    // Ends it now: the current stage exits without the next one starting, the pointer is reset, and the
    // callback runs (unless `runCallback` is false: a tutorial torn down with its manager).
    void EndTutorial(bool runCallback = true);
    Stage* CurrentStage() const { return _currentStage; }
    int StageIndex() const { return _stageIndex; }

    static void Describe(engine::TypeBuilder<Tutorial>& b) {
        b.Name("framework::Tutorial").Field("Id", &Tutorial::Id).Field("Stages", &Tutorial::Stages);
    }

private:
    void EnterStage();
    void NextStage();
    void ResetPointer();

    Stage* _currentStage = nullptr;
    int _stageIndex = 0;
    engine::Ref<Pointer> _pointer;
    std::function<void()> _playCallback;
    engine::Ref<UnmaskController> _unmaskController;
};

}  // namespace framework
