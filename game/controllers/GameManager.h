// GameManager.h — the level flow's hub. Its static events carry a level's outcome to the screens, the
// equipment and the flow itself; they exist apart from any instance, so anything may raise or hear them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class GameManager final : public engine::Behaviour {
public:
    // The level is won.
    static inline engine::Event<> OnLevelCompleted{"GameManager::OnLevelCompleted"};
    // The level is lost; the lose screen follows after this many milliseconds.
    static inline engine::Event<int> OnLevelFailed{"GameManager::OnLevelFailed"};
    // The player asked to play the level again.
    static inline engine::Event<> OnLevelRestart{"GameManager::OnLevelRestart"};
    // The result screen is done: on to the next level.
    static inline engine::Event<> OnLevelEnd{"GameManager::OnLevelEnd"};

    static void Describe(engine::TypeBuilder<GameManager>& b) { b.Name("game::GameManager"); }
};

}  // namespace game
