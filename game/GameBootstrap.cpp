/*
 * Carries the start object from injection to the first level. Construct stores two pointers, Awake
 * passes through Initialize to enter the boot state, and Start passes through LoadScenes to launch
 * a coroutine that nobody awaits. Both coroutines are static and work only on their parameters, so
 * no step after an await reads the object. Construct has to run before Awake, or the pointers are
 * still null and the start throws.
 */
#include "game/GameBootstrap.h"

#include <stdexcept>
#include <utility>

#include "engine/di/Injection.h"
#include "game/handlers/SaveManager.h"

namespace game {

namespace {

// Turns a missing injection into a logic_error at the point of use, where dereferencing the null
// pointer would be undefined behaviour.
template <class T>
T& Injected(T* dependency) {
    if (!dependency) throw std::logic_error("GameBootstrap was not injected");
    return *dependency;
}

}  // namespace

void GameBootstrap::Construct(SceneLoadController& sceneLoadController,
                              framework::StateMachine& stateMachine) {
    _sceneLoadController = &sceneLoadController;
    _stateMachine = &stateMachine;
}

void GameBootstrap::Initialize() {
    Injected(_stateMachine).EnterState(*BootState);
}

void GameBootstrap::LoadScenes() {
    StartSequence(Injected(_sceneLoadController), _gameSettings, _testLevel).Forget();
}

// With 5 levels, 4 completed gives 5, 5 completed wraps to 1 and 7 completed gives 3. With a count
// of 0, 7 completed gives 8; that early return also keeps the modulo from dividing by zero.
int GameBootstrap::FirstLevelNumber(int levelsCompleted, int levelsCount) {
    if (levelsCompleted < 0) levelsCompleted = 0;
    if (levelsCount <= 0) return levelsCompleted + 1;
    return levelsCompleted % levelsCount + 1;
}

engine::Task<void> GameBootstrap::StartSequence(SceneLoadController& sceneLoadController,
                                                engine::Ref<GameSettings> gameSettings, int testLevel) {
    // Awaited before the level starts loading: this load closes the scenes already open, so a
    // level opened earlier would go with it.
    co_await sceneLoadController.LoadBackgroundScene();
    co_await LoadPersistantScene(sceneLoadController, std::move(gameSettings), testLevel);
}

engine::Task<void> GameBootstrap::LoadPersistantScene(SceneLoadController& sceneLoadController,
                                                      engine::Ref<GameSettings> gameSettings, int testLevel) {
    SaveManager& save = SaveManager::Instance();
    // Overwrites the saved progress, so it has to come before the read below. A test level of 4
    // stores 3, which gives Level_4 when there are at least 4 levels; with only 3 it wraps to
    // Level_1.
    if (testLevel >= 1) save.SaveLevelsCompleted(testLevel - 1);
    const int level = FirstLevelNumber(save.GetLevelsCompleted(), gameSettings->levelsCount());
    co_await sceneLoadController.LoadPersistentScene("Level_" + std::to_string(level));
}

void GameBootstrap::Describe(engine::TypeBuilder<GameBootstrap>& b) {
    b.Name("game::GameBootstrap")
        .Static<engine::di::InjectSig>(engine::di::kInjectName,
                                       engine::di::Method<&GameBootstrap::Construct>())
        .Field("_gameSettings", &GameBootstrap::_gameSettings)
        .Field("_testLevel", &GameBootstrap::_testLevel)
        .Field("BootState", &GameBootstrap::BootState);
}

}  // namespace game
