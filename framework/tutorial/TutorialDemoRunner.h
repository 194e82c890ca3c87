// TutorialDemoRunner.h — the tutorial demo's switchboard. It does nothing by itself: authored button calls
// reach components only, so the demo's buttons raise the tutorial and popup events through its commands.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/GameEvent.h"
#include "engine/data/StringEvent.h"

namespace framework {

class TutorialDemoRunner final : public engine::Behaviour {
public:
    void StartTutorial(const std::string& id) {
        if (_startTutorial) _startTutorial->Raise(id);
    }
    void ExitStage(const std::string& id) {
        if (_exitStage) _exitStage->Raise(id);
    }
    void RaiseEvent(engine::GameEvent* event) {
        if (event) event->Raise();
    }

    static void Describe(engine::TypeBuilder<TutorialDemoRunner>& b) {
        b.Name("framework::TutorialDemoRunner")
            .Field("_startTutorial", &TutorialDemoRunner::_startTutorial)
            .Field("_exitStage", &TutorialDemoRunner::_exitStage)
            .Command("StartTutorial", &TutorialDemoRunner::StartTutorial)
            .Command("ExitStage", &TutorialDemoRunner::ExitStage)
            .Command("RaiseEvent", &TutorialDemoRunner::RaiseEvent);
    }

private:
    engine::Ref<engine::StringEvent> _startTutorial;
    engine::Ref<engine::StringEvent> _exitStage;
};

}  // namespace framework
