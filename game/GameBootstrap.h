// GameBootstrap.h — the game's start object, in the first scene. When created it enters its boot state; on
// its first frame it loads "BackgroundScene" alone and then, additively, the level the saved progress points
// to: "Level_" + FirstLevelNumber(levels completed, level count). A test level of 1 or more first saves
// itself minus one as the levels completed.
//
// The background load closes the first scene and destroys this object while the sequence runs, so the
// sequence holds its own copies of what it needs (the scene loader, the settings, the test level).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/state_machine/StateMachine.h"
#include "game/controllers/SceneLoadController.h"
#include "game/data/GameSettings.h"

namespace game {

class GameBootstrap final : public engine::Behaviour {
public:
    engine::Ref<framework::ScriptableState> BootState;

    void Construct(SceneLoadController& sceneLoadController, framework::StateMachine& stateMachine);

    // Enters BootState.
    void Initialize();
    // Starts the start sequence; nobody waits for it, and its failure is logged.
    void LoadScenes();

    // (levels completed modulo the level count) + 1. A negative count of levels completed reads as 0, and a
    // level count of 0 (or less) rotates nothing: levels completed + 1.
    static int FirstLevelNumber(int levelsCompleted, int levelsCount);

    static void Describe(engine::TypeBuilder<GameBootstrap>& b);

protected:
    void Awake() override { Initialize(); }
    void Start() override { LoadScenes(); }

private:
    static engine::Task<void> StartSequence(SceneLoadController& sceneLoadController,
                                            engine::Ref<GameSettings> gameSettings, int testLevel);
    static engine::Task<void> LoadPersistantScene(SceneLoadController& sceneLoadController,
                                                  engine::Ref<GameSettings> gameSettings, int testLevel);

    engine::Ref<GameSettings> _gameSettings;
    int _testLevel = 0;  // 0: off
    SceneLoadController* _sceneLoadController = nullptr;
    framework::StateMachine* _stateMachine = nullptr;
};

}  // namespace game
