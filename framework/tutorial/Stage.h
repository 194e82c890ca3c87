// Stage.h — one stage of a tutorial: the pointer's chain of moves, a cut-out around the pointer and a text
// popup, from its enter until its exit. A stage exits on its own when its chain has played (AutoNext), or
// when its exit event names it (or carries ExitStageKeyword); without AutoNext the chain repeats until then.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ActionList.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/GameEvent.h"
#include "engine/data/StringEvent.h"
#include "engine/tween/Sequence.h"
#include "framework/tutorial/Pointer.h"
#include "framework/tutorial/PointerAnimations.h"
#include "framework/tutorial/TutorialPopupData.h"
#include "framework/tutorial/TutorialUtils.h"
#include "framework/tutorial/UnmaskController.h"

namespace framework {

struct StageEvents {
    engine::ActionList OnStageEnter;
    engine::ActionList OnStageExit;

    static void Describe(engine::TypeBuilder<StageEvents>& b) {
        b.Name("framework::StageEvents").Field("OnStageEnter", &StageEvents::OnStageEnter).Field("OnStageExit", &StageEvents::OnStageExit);
    }
};

struct PointerStageAction {
    engine::Ref<engine::Transform> Target;
    engine::Ref<ScriptablePointerAnimation> ScriptableAnimation;

    void Init(Pointer& pointer) { _pointer = &pointer; }
    // An empty tween without an animation or a pointer.
    AnimationTween GetAnimation();

    static void Describe(engine::TypeBuilder<PointerStageAction>& b) {
        b.Name("framework::PointerStageAction")
            .Field("Target", &PointerStageAction::Target)
            .Field("ScriptableAnimation", &PointerStageAction::ScriptableAnimation);
    }

private:
    engine::Ref<Pointer> _pointer;
};

struct PopupStageAction {
    framework::RelativePosition RelativePosition = framework::RelativePosition::Up;
    float Padding = 0.0f;
    engine::Ref<engine::Transform> OriginPostion;  // unset: the popup is placed by its offset alone
    std::string PopupText;
    engine::Ref<TutorialPopupEvent> CustomShowEvent;
    engine::Ref<engine::GameEvent> TutorialPopupCloseEvent;

    // Fills only the events left unset.
    void SetDefaultEvents(TutorialPopupEvent* showTutorialPopupEvent, engine::GameEvent* closeTutorialPopupEvent);
    void ShowPopup();
    void HidePopup();
    // The popup's offset from its origin.
    glm::vec3 CalculateOffset() const { return Utils::RelativeToVector(RelativePosition) * Padding; }

    static void Describe(engine::TypeBuilder<PopupStageAction>& b);
};

class Stage {
public:
    static inline const std::string ExitStageKeyword = "-1";

    std::string Id;
    bool AutoNext = false;
    bool EnableUnmask = false;
    std::vector<PointerStageAction> PointerActions;
    bool EnablePopup = false;
    framework::PopupStageAction PopupStageAction;
    StageEvents Events;
    engine::Event<> OnStageEnd;

    void Init(Pointer* pointer, engine::StringEvent* stageExitEvent, TutorialPopupEvent* showTutorialPopupEvent,
              engine::GameEvent* closeTutorialPopupEvent, UnmaskController* unmaskController);
    void Enter();
    // Nothing when the stage is not entered.
    void ExitStage();
    bool IsEntered() const { return _entered; }
    const engine::tween::Sequence& Chain() const { return _sequence; }

    static void Describe(engine::TypeBuilder<Stage>& b);

private:
    void ExitRequested(const std::string& stageId);

    engine::tween::Sequence _sequence;
    engine::Ref<Pointer> _pointer;
    engine::Ref<engine::StringEvent> _stageExitEvent;
    engine::Ref<TutorialPopupEvent> _showTutorialPopupEvent;
    engine::Ref<engine::GameEvent> _closeTutorialPopupEvent;
    engine::Ref<UnmaskController> _unmaskController;
    bool _entered = false;
};

}  // namespace framework
