#include "game/controllers/LevelManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/controllers/GameManager.h"

namespace game {

void LevelManager::Awake() {
    OnAlienZapped.Add(this, &LevelManager::HandleAlienZapping);
}

void LevelManager::OnDestroy() {
    OnAlienZapped.Remove(this, &LevelManager::HandleAlienZapping);
}

void LevelManager::HandleAlienZapping(int aliensLeft) {
    if (aliensLeft > 0) return;
    engine::Debug::Log("<color=green>## Level completed </color>" + std::to_string(aliensLeft));
    // Each call starts its own wait; the wait dies with the level scene.
    StartCoroutine(CompleteLevelWithDelayCo());
}

engine::Coroutine LevelManager::CompleteLevelWithDelayCo() {
    co_yield engine::WaitForSeconds{_endLevelDelay};
    GameManager::OnLevelCompleted.Raise();
}

}  // namespace game
