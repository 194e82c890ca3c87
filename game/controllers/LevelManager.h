// LevelManager.h — counts the level's aliens down to its end. OnAlienZapped is raised by each zapped alien
// with the number still alive; when none is left the level is won after a fixed wait.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class LevelManager final : public engine::Behaviour {
public:
    static inline engine::Event<int> OnAlienZapped{"LevelManager::OnAlienZapped"};  // aliens left

    static void Describe(engine::TypeBuilder<LevelManager>& b) {
        b.Name("game::LevelManager").Field("_humanoidsContainer", &LevelManager::_humanoidsContainer);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleAlienZapping(int aliensLeft);
    engine::Coroutine CompleteLevelWithDelayCo();

    engine::Ref<engine::Transform> _humanoidsContainer;  // authored; nothing reads it
    // Seconds of game time between the last zap and the win; fixed, whatever the scene says.
    static constexpr float _endLevelDelay = 4.0f;
};

}  // namespace game
