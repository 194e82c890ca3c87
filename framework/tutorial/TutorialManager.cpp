/*
 * Runs at most one tutorial at a time, with _currentTutorial marking the manager as busy. Awake
 * passes the shared pointer, events and overlay to the tutorials, so it has to run before any of
 * them is played. PlayTutorial sets the marker and gives the tutorial a callback that leads to
 * TutorialEnded, which clears the marker and raises the ended event. A forced end takes that same
 * route, while destroying the manager skips the callback.
 */
#include "framework/tutorial/TutorialManager.h"

#include "engine/core/Log.h"

namespace framework {

void TutorialManager::Describe(engine::TypeBuilder<TutorialManager>& b) {
    b.Name("framework::TutorialManager")
        .Field("OnTutorialEndedEvent", &TutorialManager::OnTutorialEndedEvent)
        .Field("ExitStage", &TutorialManager::ExitStage)
        .Field("StartTutorial", &TutorialManager::StartTutorial)
        .Field("ForceExitTutorial", &TutorialManager::ForceExitTutorial)
        .Field("DefaultShowTutorialPopup", &TutorialManager::DefaultShowTutorialPopup)
        .Field("CloseTutorialPopup", &TutorialManager::CloseTutorialPopup)
        .Field("Pointer", &TutorialManager::Pointer)
        .Field("UnmaskController", &TutorialManager::UnmaskController)
        .Field("Tutorials", &TutorialManager::Tutorials)
        .Command("PlayTutorial", &TutorialManager::PlayTutorial)
        .Command("ForceEndTutorial", &TutorialManager::ForceEndTutorial);
}

void TutorialManager::Awake() {
    _currentTutorial = nullptr;
    for (Tutorial& tutorial : Tutorials)
        tutorial.Init(Pointer.Get(), ExitStage.Get(), DefaultShowTutorialPopup.Get(), CloseTutorialPopup.Get(),
                      UnmaskController.Get());
    // The type is written with its namespace because the member of the same name hides it inside
    // this class.
    if (framework::UnmaskController* unmask = UnmaskController.Get()) {
        unmask->ToggleEnable(false);
        if (Pointer) unmask->SetTarget(&Pointer->GetTransform());
    }
}

void TutorialManager::OnEnable() {
    if (StartTutorial) StartTutorial->AddListener(this, &TutorialManager::PlayTutorial);
    if (ForceExitTutorial) ForceExitTutorial->AddListener(this, &TutorialManager::ForceEndTutorial);
}

void TutorialManager::OnDisable() {
    if (StartTutorial) StartTutorial->RemoveListener(this, &TutorialManager::PlayTutorial);
    if (ForceExitTutorial) ForceExitTutorial->RemoveListener(this, &TutorialManager::ForceEndTutorial);
}

void TutorialManager::OnDestroy() {
    // Its stages listen to shared events; they go quietly with the manager.
    if (Tutorial* tutorial = std::exchange(_currentTutorial, nullptr)) tutorial->EndTutorial(/*runCallback=*/false);
}

void TutorialManager::PlayTutorial(const std::string& id) {
    Tutorial* found = nullptr;
    for (Tutorial& tutorial : Tutorials)
        if (tutorial.Id == id) {
            found = &tutorial;
            break;
        }
    if (!found) {
        engine::Debug::LogError("Cant find tutorial with id " + id);
        return;
    }
    if (_currentTutorial) {
        engine::Debug::LogError("Your trying pla tutorial with id: " + id + " while another tutorial with id: " +
                                _currentTutorial->Id + " is active");
        return;
    }
    if (found->Stages.empty()) {
        engine::Debug::LogError("The tutorial with id " + id + " has no stages and cannot be played");
        return;
    }
    // Set before Play, so a tutorial that ends during the call still leaves the field null. The
    // pointer refers to an element of Tutorials, so that vector must not grow or shrink while a
    // tutorial is active.
    _currentTutorial = found;
    found->Play([this, id] { TutorialEnded(id); });
}

void TutorialManager::TutorialEnded(const std::string& id) {
    // Cleared before the event is raised, so a listener may start the next tutorial at once
    // without being refused as busy.
    _currentTutorial = nullptr;
    if (OnTutorialEndedEvent) OnTutorialEndedEvent->Raise(id);
}

void TutorialManager::ForceEndTutorial() {
    if (_currentTutorial) _currentTutorial->EndTutorial();
}

}  // namespace framework
