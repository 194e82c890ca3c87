// TutorialManager.h — plays the scene's tutorials: StartTutorial with an id starts that one (one at a time),
// ForceExitTutorial ends it early, and OnTutorialEndedEvent reports each tutorial that ended.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/GameEvent.h"
#include "engine/data/StringEvent.h"
#include "framework/tutorial/Pointer.h"
#include "framework/tutorial/Tutorial.h"
#include "framework/tutorial/TutorialPopupData.h"
#include "framework/tutorial/UnmaskController.h"

namespace framework {

class TutorialManager final : public engine::Behaviour {
public:
    engine::Ref<engine::StringEvent> OnTutorialEndedEvent;
    engine::Ref<engine::StringEvent> ExitStage;
    engine::Ref<engine::StringEvent> StartTutorial;
    engine::Ref<engine::GameEvent> ForceExitTutorial;
    engine::Ref<TutorialPopupEvent> DefaultShowTutorialPopup;
    engine::Ref<engine::GameEvent> CloseTutorialPopup;
    engine::Ref<framework::Pointer> Pointer;
    engine::Ref<framework::UnmaskController> UnmaskController;
    std::vector<Tutorial> Tutorials;

    // The first tutorial with the id; errors for an unknown id, a busy manager and a tutorial without stages.
    void PlayTutorial(const std::string& id);
    // Ends the current tutorial early, if there is one.
    void ForceEndTutorial();
    Tutorial* CurrentTutorial() const { return _currentTutorial; }

    static void Describe(engine::TypeBuilder<TutorialManager>& b);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TutorialEnded(const std::string& id);

    Tutorial* _currentTutorial = nullptr;
};

}  // namespace framework
