#include "game/scenario/LevelScenario.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/controllers/LevelManager.h"
#include "game/player/Scanner.h"

namespace game {

void LevelScenario::Describe(engine::TypeBuilder<LevelScenario>& b) {
    b.Name("game::LevelScenario")
        .Field("_scenarioActions", &LevelScenario::_scenarioActions)
        .Command("Continue", &LevelScenario::Continue)
        .Command("AddDelay", &LevelScenario::AddDelay)
        .Command("WaitForScan", &LevelScenario::WaitForScan)
        .Command("WaitForCatch", &LevelScenario::WaitForCatch);
}

void LevelScenario::Start() {
    ExecuteScenarioStage();
}

void LevelScenario::OnDestroy() {
    // Every handler this scenario added, however many waits added them: an unloaded level reacts to nothing.
    while (Scanner::OnScanFinished.Remove(this, &LevelScenario::CompleteScenarioStage)) {
    }
    while (LevelManager::OnAlienZapped.Remove(this, &LevelScenario::AlienZapped)) {
    }
}

void LevelScenario::Continue() {
    CompleteScenarioStage();
}

void LevelScenario::AddDelay(float delay) {
    StartCoroutine(AddDelayCo(delay));
}

void LevelScenario::WaitForScan() {
    Scanner::OnScanFinished.Add(this, &LevelScenario::CompleteScenarioStage);
}

void LevelScenario::WaitForCatch(int catchCount) {
    _aliensToCatch = catchCount;
    LevelManager::OnAlienZapped.Add(this, &LevelScenario::AlienZapped);
}

void LevelScenario::ExecuteScenarioStage() {
    if (_scenarioStage < StageCount()) {
        // A stage's actions may complete it again, which runs the next stage from within this one. A failing
        // action is logged and stops its stage only: it must not leave the zap or scan that got here.
        const engine::ActionList& stage = _scenarioActions[static_cast<std::size_t>(_scenarioStage)];
        GetRuntime().Guard([&stage] { stage.Invoke(); });
    } else {
        engine::Debug::LogError("<color=red>Scenario stage out of bounds</color>");
    }
}

void LevelScenario::CompleteScenarioStage() {
    ++_scenarioStage;
    if (_scenarioStage < StageCount()) ExecuteScenarioStage();
}

engine::Coroutine LevelScenario::AddDelayCo(float delay) {
    co_yield engine::WaitForSeconds{delay};
    CompleteScenarioStage();
}

void LevelScenario::AlienZapped(int /*aliensLeft*/) {
    ++_aliensCaught;
    if (_aliensCaught < _aliensToCatch) return;
    CompleteScenarioStage();
    LevelManager::OnAlienZapped.Remove(this, &LevelScenario::AlienZapped);
}

}  // namespace game
