// TimelineController.h — plays the level's timeline. OnGameStart is the player's tap that starts the level;
// the timeline pauses whenever the player's control is given or taken, and the scenario plays it on.
#pragma once

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class TimelineController final : public engine::Behaviour {
public:
    static inline engine::Event<> OnGameStart{"TimelineController::OnGameStart"};

    // Commands for the scenario's actions.
    void ContinueTimeline();
    void StopTimeline();

    static void Describe(engine::TypeBuilder<TimelineController>& b) {
        b.Name("game::TimelineController")
            .Field("_timeline", &TimelineController::_timeline)
            .Command("ContinueTimeline", &TimelineController::ContinueTimeline)
            .Command("StopTimeline", &TimelineController::StopTimeline);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartTimeline();
    // Heard on PlayerManager::OnControlToggle: pauses whatever the mode.
    void DisableTimeline(bool mode);

    engine::Ref<engine::PlayableDirector> _timeline;
};

}  // namespace game
