// SceneLoadController.h — every scene change of the game. "BackgroundScene" is loaded alone once and stays;
// on top of it exactly one persistent scene ("Level_N" or "Store") is open at a time. A persistent load
// leaves the current one (announced by OnSceneUnloaded), puts the loading overlay up, unloads the old scene,
// loads the new one additively, makes it active and announces it through OnSetActiveScene.
//
// A failed load ends its task with the loader's error and leaves the overlay up; the old name is kept, but
// a scene that is no longer open is not unloaded again, so the next load still works. One persistent load
// runs at a time: a request made while one runs is ignored with a warning, and its task gives false (true for a
// load that went through), so the caller can tell.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "framework/infrastructure/IModule.h"
#include "framework/level_module/SceneEnums.h"
#include "framework/level_module/SceneLoader.h"

namespace engine::di {
class Container;
}

namespace game {

class SceneLoadController final : public framework::IModule {
public:
    using Callback = std::function<void()>;

    static constexpr const char* BackgroundScene = "BackgroundScene";

    // The persistent scene that has just become the active scene.
    static inline engine::Event<const std::string&> OnSetActiveScene{"SceneLoadController::OnSetActiveScene"};
    // The persistent scene about to be left when a persistent load begins; empty on the first load.
    static inline engine::Event<const std::string&> OnSceneUnloaded{"SceneLoadController::OnSceneUnloaded"};

    static void InitializeModule(engine::di::Container& container);

    // Loads "BackgroundScene" alone: every other open scene closes.
    engine::Task<void> LoadBackgroundScene();
    // `onLoaded` (may be empty) runs once the scene is in, before it becomes active and before
    // OnSetActiveScene. False when the request was ignored because another load was running.
    engine::Task<bool> LoadPersistentScene(std::string sceneName, Callback onLoaded = {});
    engine::Task<bool> LoadPersistentScene(framework::MainScenesEnum scene, Callback onLoaded = {});

    // The open level or store scene; empty until the first persistent load completes.
    const std::string& currentPersistentScene() const { return _currentPersistentScene; }
    bool IsLoadingPersistentScene() const { return _loadingPersistentScene; }

    static void Describe(engine::TypeBuilder<SceneLoadController>& b);

private:
    // Unloads the current persistent scene while it is still open, then loads `sceneType`.
    engine::Task<void> LoadSceneAsync(std::string sceneType,
                                      framework::SceneLoader::ProgressReport progressReport,
                                      Callback onLoaded,
                                      engine::LoadSceneMode sceneMode = engine::LoadSceneMode::Additive);
    static void SetActiveScene(const std::string& sceneName);

    std::string _currentPersistentScene;
    bool _loadingPersistentScene = false;
};

}  // namespace game
