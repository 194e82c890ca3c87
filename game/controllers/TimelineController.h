// TimelineController.h — plays the level's timeline. OnGameStart is the player's tap that starts the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class TimelineController final : public engine::Behaviour {
public:
    static inline engine::Event<> OnGameStart{"TimelineController::OnGameStart"};

    static void Describe(engine::TypeBuilder<TimelineController>& b) { b.Name("game::TimelineController"); }
};

}  // namespace game
