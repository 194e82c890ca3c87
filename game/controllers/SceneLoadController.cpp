/*
 * Runs scene changes as coroutines around one busy flag and one remembered scene name. Both
 * persistent loads end in the string overload, which holds the flag while LoadSceneAsync swaps the
 * scenes and SetActiveScene switches over, then drops it before announcing the result. The
 * background load shares LoadSceneAsync but neither sets the flag nor changes the remembered name.
 */
#include "game/controllers/SceneLoadController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "game/ui/LoadingScreen.h"

namespace game {

void SceneLoadController::InitializeModule(engine::di::Container& container) {
    engine::Debug::Log("# SceneLoadController InitializeModule");
    container.Bind<SceneLoadController>().FromNew().AsSingle().NonLazy();
}

engine::Task<void> SceneLoadController::LoadBackgroundScene() {
    return LoadSceneAsync(BackgroundScene, nullptr, nullptr, engine::LoadSceneMode::Single);
}

engine::Task<bool> SceneLoadController::LoadPersistentScene(framework::MainScenesEnum scene,
                                                            Callback onLoaded) {
    return LoadPersistentScene(engine::EnumToString(scene), std::move(onLoaded));
}

engine::Task<bool> SceneLoadController::LoadPersistentScene(std::string sceneName, Callback onLoaded) {
    if (_loadingPersistentScene) {
        engine::Debug::LogWarning("[SceneLoadController] Ignored the load of " + sceneName +
                                  ": another scene is still loading");
        co_return false;
    }
    // Stays set across the await below and is cleared on success and on error alike; left set
    // after a failure, it would turn every later load away.
    _loadingPersistentScene = true;
    try {
        OnSceneUnloaded.Raise(_currentPersistentScene);
        LoadingScreen::OnLoadingScreenToggled.Raise(true, LoadingScreen::StateNames::LoadingState);
        // The name is copied, not moved, because it is needed again below. onLoaded runs within
        // this await while the flag is still set, so a persistent load requested from it is
        // ignored.
        co_await LoadSceneAsync(sceneName, nullptr, std::move(onLoaded));
        // Remembered before the switch: if SetActiveScene throws, the new scene may already be
        // open, and the next load must know its name to unload it.
        _currentPersistentScene = sceneName;
        SetActiveScene(sceneName);
    } catch (...) {
        _loadingPersistentScene = false;
        throw;
    }
    // Cleared before the announcement, so a listener of OnSetActiveScene can start the next load
    // straight away.
    _loadingPersistentScene = false;
    OnSetActiveScene.Raise(sceneName);
    co_return true;
}

engine::Task<void> SceneLoadController::LoadSceneAsync(std::string sceneType,
                                                       framework::SceneLoader::ProgressReport progressReport,
                                                       Callback onLoaded, engine::LoadSceneMode sceneMode) {
    // After a failed load the remembered scene may be gone already; unloading it again would fail every
    // later load.
    if (!_currentPersistentScene.empty() && framework::SceneLoader::IsSceneLoaded(_currentPersistentScene))
        co_await framework::SceneLoader::UnloadAsync(_currentPersistentScene, nullptr);
    co_await framework::SceneLoader::LoadAsync(std::move(sceneType), sceneMode, std::move(progressReport),
                                               std::move(onLoaded));
}

void SceneLoadController::SetActiveScene(const std::string& sceneName) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    engine::Scene* scene = scenes.GetSceneByName(sceneName);
    if (!scene || !scenes.SetActiveScene(*scene))
        throw framework::SceneLoadError("Cannot make scene '" + sceneName + "' active: it is not open");
}

void SceneLoadController::Describe(engine::TypeBuilder<SceneLoadController>& b) {
    b.Name("game::SceneLoadController")
        .Marker<framework::IModule>()
        .Static<framework::TypeInitializer::ModuleInitializer>(
            framework::TypeInitializer::InitializeModuleName, &SceneLoadController::InitializeModule);
}

}  // namespace game
