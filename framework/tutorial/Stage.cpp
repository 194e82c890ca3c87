/*
 * Runs one tutorial stage between Enter and ExitStage. Enter readies the pointer, listens for the
 * exit event, builds the chain from the pointer actions and shows the popup. ExitStage undoes this
 * and raises OnStageEnd, on which the owner moves on. Init must come before Enter, since it
 * supplies the pointer, events and unmask controller used here.
 */
#include "framework/tutorial/Stage.h"

#include "engine/tween/ValueTweens.h"

namespace framework {

AnimationTween PointerStageAction::GetAnimation() {
    Pointer* pointer = _pointer.Get();
    if (!pointer || !ScriptableAnimation) return {};
    return ScriptableAnimation->GetAnimation(*pointer, Target.Get());
}

void PopupStageAction::Describe(engine::TypeBuilder<PopupStageAction>& b) {
    b.Name("framework::PopupStageAction")
        .Field("RelativePosition", &PopupStageAction::RelativePosition)
        .Field("Padding", &PopupStageAction::Padding)
        .Field("OriginPostion", &PopupStageAction::OriginPostion)
        .Field("PopupText", &PopupStageAction::PopupText)
        .Field("CustomShowEvent", &PopupStageAction::CustomShowEvent)
        .Field("TutorialPopupCloseEvent", &PopupStageAction::TutorialPopupCloseEvent);
}

void PopupStageAction::SetDefaultEvents(TutorialPopupEvent* showTutorialPopupEvent, engine::GameEvent* closeTutorialPopupEvent) {
    // An event set in the data wins over the shared default, and a second call does not replace a
    // default already filled in.
    if (!CustomShowEvent) CustomShowEvent = showTutorialPopupEvent;
    if (!TutorialPopupCloseEvent) TutorialPopupCloseEvent = closeTutorialPopupEvent;
}

void PopupStageAction::ShowPopup() {
    TutorialPopupData data;
    // The default Padding of 0 gives a zero offset, which puts the popup exactly on its origin.
    data.OriginPosition = OriginPostion ? OriginPostion->Position() : glm::vec3(0.0f);
    data.OffsetVector = CalculateOffset();
    data.Text = PopupText;
    if (TutorialPopupEvent* show = CustomShowEvent.Get()) show->Raise(data);
}

void PopupStageAction::HidePopup() {
    if (engine::GameEvent* close = TutorialPopupCloseEvent.Get()) close->Raise();
}

void Stage::Describe(engine::TypeBuilder<Stage>& b) {
    b.Name("framework::Stage")
        .Field("Id", &Stage::Id)
        .Field("AutoNext", &Stage::AutoNext)
        .Field("EnableUnmask", &Stage::EnableUnmask)
        .Field("PointerActions", &Stage::PointerActions)
        .Field("EnablePopup", &Stage::EnablePopup)
        .Field("PopupStageAction", &Stage::PopupStageAction)
        .Field("Events", &Stage::Events);
}

void Stage::Init(Pointer* pointer, engine::StringEvent* stageExitEvent, TutorialPopupEvent* showTutorialPopupEvent,
                 engine::GameEvent* closeTutorialPopupEvent, UnmaskController* unmaskController) {
    _pointer = pointer;
    _stageExitEvent = stageExitEvent;
    _showTutorialPopupEvent = showTutorialPopupEvent;
    _closeTutorialPopupEvent = closeTutorialPopupEvent;
    _unmaskController = unmaskController;
    PopupStageAction.SetDefaultEvents(showTutorialPopupEvent, closeTutorialPopupEvent);
}

void Stage::Enter() {
    _entered = true;
    if (Pointer* pointer = _pointer.Get()) {
        if (!PointerActions.empty()) {
            pointer->Show();
        } else {
            pointer->Hide();
            pointer->Reset();
        }
        for (PointerStageAction& action : PointerActions) action.Init(*pointer);
    }
    if (engine::StringEvent* exit = _stageExitEvent.Get()) exit->AddListener(this, &Stage::ExitRequested);
    Events.OnStageEnter.Invoke();
    // A stage without pointer actions leaves the mask off, even with EnableUnmask set.
    if (EnableUnmask && !PointerActions.empty())
        if (UnmaskController* unmask = _unmaskController.Get()) unmask->ToggleEnable(true);

    // Autoplay is off so that the actions and the completion or loop setting are in place before
    // the chain starts.
    _sequence = engine::tween::NewSequence().WithAutoPlay(false);
    for (PointerStageAction& action : PointerActions) action.GetAnimation().AppendTo(_sequence);
    if (AutoNext)
        _sequence.OnComplete([this] { ExitStage(); });
    else
        _sequence.WithLoops(-1, engine::tween::LoopType::Restart);
    _sequence.Play();

    if (EnablePopup) PopupStageAction.ShowPopup();
}

void Stage::ExitRequested(const std::string& stageId) {
    // A stage with Id "move" exits on "move" or on "-1"; other ids are ignored, as stages may
    // share one event.
    if (Id == stageId || stageId == ExitStageKeyword) ExitStage();
}

void Stage::ExitStage() {
    // The flag is cleared before anything else, so a nested or repeated call returns here and
    // OnStageEnd is raised once per entry.
    if (!_entered) return;
    _entered = false;
    if (engine::StringEvent* exit = _stageExitEvent.Get()) exit->RemoveListener(this, &Stage::ExitRequested);
    // The completion callback is removed before the kill so that it cannot call back into this
    // method.
    _sequence.OnComplete({});
    _sequence.Pause();
    _sequence.Kill(/*complete=*/false);
    if (EnablePopup) PopupStageAction.HidePopup();
    if (EnableUnmask)
        if (UnmaskController* unmask = _unmaskController.Get()) unmask->ToggleEnable(false);
    // Popup and mask are already off by now, so this stage cannot switch off what the next one
    // turns on. The next stage's OnStageEnter actions run inside this call, ahead of this stage's
    // OnStageExit actions.
    OnStageEnd.Raise();  // the tutorial enters its next stage here
    Events.OnStageExit.Invoke();
}

}  // namespace framework
