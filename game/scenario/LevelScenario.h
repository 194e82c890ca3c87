// LevelScenario.h — the level's script: a list of stages, each an authored action list run all at once.
//
// A stage's actions end with one of the scenario's own commands, which decides how it moves on: at once
// (Continue), after a delay (AddDelay), when the scanner has scanned its targets (WaitForScan) or once a
// number of aliens has been zapped (WaitForCatch). Stages only move forward; stage 0 runs on the scene's
// first frame, before the player taps to start, so it usually sets the scene up and waits for the timeline.
#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class LevelScenario final : public engine::Behaviour {
public:
    // Nothing raises it; kept for the stage actions' owners.
    engine::Event<> OnScenarioProgress;

    // Commands for the stages' actions.
    void Continue();
    void AddDelay(float delay);
    // Every later scan completes a stage again, and a second call adds a second handler: the handlers stay
    // until the scenario is destroyed.
    void WaitForScan();
    // Zaps are counted over the scenario's whole life, so successive thresholds are totals.
    void WaitForCatch(int catchCount);

    int scenarioStage() const { return _scenarioStage; }
    int StageCount() const { return static_cast<int>(_scenarioActions.size()); }

    static void Describe(engine::TypeBuilder<LevelScenario>& b);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ExecuteScenarioStage();
    void CompleteScenarioStage();
    engine::Coroutine AddDelayCo(float delay);
    void AlienZapped(int aliensLeft);

    std::vector<engine::ActionList> _scenarioActions;  // stage i is element i
    int _scenarioStage = 0;
    int _aliensToCatch = 0;  // the threshold of the last catch wait
    int _aliensCaught = 0;   // zaps heard while a catch wait was subscribed; never reset
};

}  // namespace game
