// SceneLoadManager.h — the framework's scene-load module. Its loading operations are inert: they load
// nothing and call nobody back (the game loads its scenes through its own SceneLoader). No active scene is
// ever recorded, so the lookups by scene type always throw.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "framework/infrastructure/IModule.h"
#include "framework/level_module/SceneEnums.h"
#include "framework/state_machine/ScriptableState.h"

namespace engine::di {
class Container;
}

namespace framework {

class SceneLoadManager final : public IModule {
public:
    using ProgressReport = std::function<void(float)>;
    using Callback = std::function<void()>;

    static void InitializeModule(engine::di::Container& container);

    void Initialize(ScriptableState* mainMenuState) { _mainMenuState = mainMenuState; }

    void LoadPersistantScene(Callback onLoaded);
    void LoadSceneAsync(const std::string& sceneName, SceneType sceneType, bool reloadIfActive,
                        ProgressReport progressReport, Callback onLoaded, engine::LoadSceneMode sceneMode);
    void LoadLevel(MainScenesEnum mainScenes, EnvScenesEnum envScene, bool showLoading, ProgressReport progressReport,
                   Callback onLoaded);
    void LoadLevel(MainScenesEnum mainScenes, bool showLoading, ProgressReport progressReport, Callback onLoaded);
    void LoadMainWithEnv(MainScenesEnum mainScenes, EnvScenesEnum envScene, ProgressReport progressReport,
                         Callback onLoaded);
    void UnloadScene(const std::string& sceneName, SceneType sceneType, Callback OnUnloaded, bool showLoading);
    // Throws std::out_of_range: no scene of any type is recorded.
    void ReloadSceneByType(SceneType sceneType, ProgressReport progressReport, Callback onLoaded);
    const std::string& GetSceneNameByType(SceneType sceneType) const;

    static void Describe(engine::TypeBuilder<SceneLoadManager>& b);

private:
    std::map<SceneType, std::string> _activeScenes;
    engine::Ref<ScriptableState> _mainMenuState;
};

}  // namespace framework
