/*
 * Runs the level flow: level events come in, and screens and scenes are loaded in answer. Awake
 * starts the sound and currency modules and subscribes the handlers; a handler takes a fresh
 * snapshot with MakeFlow and launches one of Flow's coroutines without waiting for it. The
 * coroutines read that snapshot and the saved progress, not the manager, so they do not depend on
 * it staying alive. `_subscribed` ties the teardown in OnDestroy to a completed Awake.
 */
#include "game/controllers/GameManager.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/di/Injection.h"
#include "game/GameBootstrap.h"
#include "game/controllers/SceneLoadController.h"
#include "game/controllers/ScreenLoadController.h"
#include "game/entities/Alien.h"
#include "game/entities/DamageableRegistry.h"
#include "game/handlers/SaveManager.h"
#include "game/modules/CurrencyManager.h"
#include "game/modules/SoundManager.h"
#include "game/modules/TutorialController.h"

namespace game {

using ScreenType = ScreenLoadController::ScreenType;

// The flow's steps take a Flow by value, so a task's frame owns everything it reads: the modules, which
// live for the process, and the level count.
struct GameManager::Flow {
    ScreenLoadController* screens = nullptr;
    SceneLoadController* scenes = nullptr;
    engine::di::Container* container = nullptr;
    // Zero when there are no settings; level numbers then run on without wrapping, so 7 completed
    // plays Level_8.
    int levelsCount = 0;

    static engine::Task<void> ShowScreen(Flow flow, ScreenType type) {
        co_await flow.screens->LoadScreen(type, nullptr, flow.container);
    }

    // Passing `*this` copies the Flow into the coroutine's frame, so the caller's copy, such as
    // the one in LoadLevel's callback, may be gone before the screen has loaded.
    void ShowMainScreen() const { ShowScreen(*this, ScreenType::MainScreen).Forget(); }

    std::string LevelToPlay() const {
        return LevelSceneName(SaveManager::Instance().GetLevelsCompleted(), levelsCount);
    }

    static engine::Task<void> FailLevel(Flow flow, int delay) {
        // The survivors aim at once; the list is copied first, as aiming is game code.
        const DamageableMap* aliens = nullptr;
        if (DamageableRegistry::TryGetAllAliens(aliens)) {
            std::vector<engine::Ref<Alien>> living;
            for (const auto& entry : *aliens)
                if (auto* alien = dynamic_cast<Alien*>(entry.damageable.Get())) living.emplace_back(alien);
            // Each reference is resolved again just before use, since one alien's aiming may
            // destroy another that is still in the list.
            for (const auto& alien : living)
                if (Alien* a = alien.Get()) a->TakeAimAtPlayer();
        }
        co_await engine::Delay(delay);
        co_await ShowScreen(flow, ScreenType::LoseScreen);
    }

    // Both end screens are only forgotten: they go with the level scene that is unloaded next.
    static engine::Task<void> DropEndScreens(Flow flow) {
        // The flow does not record which end screen was shown, so both are asked to go, one after
        // the other.
        co_await flow.screens->SimpleUnloadScreen(ScreenType::ResultScreen);
        co_await flow.screens->SimpleUnloadScreen(ScreenType::LoseScreen);
    }

    static engine::Task<void> LoadLevel(Flow flow, std::string sceneName) {
        // Started apart from the await: GCC 12 destroys a closure made inside a co_await expression twice.
        engine::Task<bool> load =
            flow.scenes->LoadPersistentScene(std::move(sceneName), [flow] { flow.ShowMainScreen(); });
        // The main screen is shown by the callback given to the load, not by code after this
        // await.
        co_await load;
    }

    static engine::Task<void> LoadNextLevel(Flow flow) {
        // The level is settled before the first await, so progress saved while the end screens
        // unload cannot change it.
        std::string level = flow.LevelToPlay();
        co_await DropEndScreens(flow);
        co_await LoadLevel(flow, std::move(level));
    }

    // No current level is remembered: the replay relies on the levels completed not having grown
    // since the level began. With 2 of 5 completed, Level_3 is played again.
    static engine::Task<void> RestartLevel(Flow flow) {
        co_await DropEndScreens(flow);
        co_await LoadLevel(flow, flow.LevelToPlay());
    }
};

// `_container` is injected as a member next to the Construct call; MakeFlow passes it on to the
// screen loads.
void GameManager::Describe(engine::TypeBuilder<GameManager>& b) {
    b.Name("game::GameManager")
        .Field("_gameSettings", &GameManager::_gameSettings)
        .Field("_soundSettings", &GameManager::_soundSettings)
        .Static<engine::di::InjectSig>(
            engine::di::kInjectName,
            engine::di::Members<&GameManager::Construct, &GameManager::_container>());
}

// Uses the same rotation as the start object, so equal progress leads to the same level at launch
// and later on: 5 completed of 5 gives Level_1.
std::string GameManager::LevelSceneName(int levelsCompleted, int levelsCount) {
    return "Level_" + std::to_string(GameBootstrap::FirstLevelNumber(levelsCompleted, levelsCount));
}

void GameManager::Construct(ScreenLoadController& screenLoadController,
                            SceneLoadController& sceneLoadController, TutorialController& tutorialController,
                            CurrencyManager& currencyManager, SoundManager& soundManager) {
    _screenLoadController = &screenLoadController;
    _sceneLoadController = &sceneLoadController;
    _tutorialController = &tutorialController;
    _currencyManager = &currencyManager;
    _soundManager = &soundManager;
}

GameManager::Flow GameManager::MakeFlow() const {
    const GameSettings* settings = _gameSettings.Get();
    return Flow{_screenLoadController, _sceneLoadController, _container,
                settings ? settings->levelsCount() : 0};
}

void GameManager::Awake() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    const SoundSettings* sounds = _soundSettings.Get();
    engine::Debug::Log("Initialize SoundManager  " +
                       (sounds ? sounds->Name() + " (game::SoundSettings)" : std::string()));
    // Construct sets all five pointers together, so this one check stands for the rest. Returning
    // here leaves `_subscribed` false, and OnDestroy then skips modules that were never set.
    if (!_soundManager) {
        engine::Debug::LogError("GameManager: its modules were not injected; the level flow is off");
        return;
    }
    _soundManager->Initialize(_soundSettings.Get());
    _currencyManager->Initialize();

    // These five subscriptions are mirrored one for one in OnDestroy; a handler added here needs
    // its Remove there, or the event keeps an entry for a destroyed object.
    SceneLoadController::OnSetActiveScene.Add(this, LoadMainScreenFor());
    OnLevelCompleted.Add(this, &GameManager::HandleLevelCompleted);
    OnLevelFailed.Add(this, &GameManager::HandleLevelFailed);
    OnLevelRestart.Add(this, &GameManager::HandleLevelRestart);
    OnLevelEnd.Add(this, &GameManager::LoadNextLevel);
    _subscribed = true;
}

void GameManager::Start() {
    Initialize();
}

void GameManager::OnDestroy() {
    if (!_subscribed) return;
    SceneLoadController::OnSetActiveScene.Remove(this, LoadMainScreenFor());
    OnLevelCompleted.Remove(this, &GameManager::HandleLevelCompleted);
    OnLevelFailed.Remove(this, &GameManager::HandleLevelFailed);
    OnLevelRestart.Remove(this, &GameManager::HandleLevelRestart);
    OnLevelEnd.Remove(this, &GameManager::LoadNextLevel);
    _tutorialController->OnDestroy();
    _soundManager->Disable();
    _currencyManager->OnDestroy();
}

// Start also runs after Awake has given up for lack of injection, hence the null check.
void GameManager::Initialize() {
    if (_tutorialController) _tutorialController->Initialize();
}

// Matches the text anywhere in the name: "Level_3" brings up the main screen, "BackgroundScene"
// does not.
void GameManager::LoadMainScreen(const std::string& sceneName) {
    if (sceneName.find("Level") != std::string::npos) LoadMainScreen();
}

void GameManager::LoadMainScreen() {
    MakeFlow().ShowMainScreen();
}

void GameManager::HandleLevelCompleted() {
    Flow::ShowScreen(MakeFlow(), ScreenType::ResultScreen).Forget();
}

void GameManager::HandleLevelFailed(int delay) {
    Flow::FailLevel(MakeFlow(), delay).Forget();
}

void GameManager::LoadNextLevel() {
    Flow::LoadNextLevel(MakeFlow()).Forget();
}

void GameManager::HandleLevelRestart() {
    Flow::RestartLevel(MakeFlow()).Forget();
}

}  // namespace game
