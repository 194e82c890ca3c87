/*
 * Binds the module into the container and answers lookups of the active scene by type from a map.
 * The load and unload operations have empty bodies, so their arguments are simply dropped on
 * return. Only ReloadSceneByType and GetSceneNameByType do any work, and both depend on the map
 * holding an entry for the type.
 */
#include "framework/level_module/SceneLoadManager.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace framework {

void SceneLoadManager::InitializeModule(engine::di::Container& container) {
    // One shared instance, made along with the container rather than at first request.
    container.Bind<SceneLoadManager>().FromNew().AsSingle().NonLazy();
}

void SceneLoadManager::LoadPersistantScene(Callback /*onLoaded*/) {}

// Code that waits for onLoaded before going on would never continue.
void SceneLoadManager::LoadSceneAsync(const std::string& /*sceneName*/, SceneType /*sceneType*/, bool /*reloadIfActive*/,
                                      ProgressReport /*progressReport*/, Callback /*onLoaded*/,
                                      engine::LoadSceneMode /*sceneMode*/) {}

void SceneLoadManager::LoadLevel(MainScenesEnum /*mainScenes*/, EnvScenesEnum /*envScene*/, bool /*showLoading*/,
                                 ProgressReport /*progressReport*/, Callback /*onLoaded*/) {}

void SceneLoadManager::LoadLevel(MainScenesEnum /*mainScenes*/, bool /*showLoading*/, ProgressReport /*progressReport*/,
                                 Callback /*onLoaded*/) {}

void SceneLoadManager::LoadMainWithEnv(MainScenesEnum /*mainScenes*/, EnvScenesEnum /*envScene*/,
                                       ProgressReport /*progressReport*/, Callback /*onLoaded*/) {}

void SceneLoadManager::UnloadScene(const std::string& /*sceneName*/, SceneType /*sceneType*/, Callback /*OnUnloaded*/,
                                   bool /*showLoading*/) {}

void SceneLoadManager::ReloadSceneByType(SceneType sceneType, ProgressReport /*progressReport*/, Callback /*onLoaded*/) {
    // The name is discarded; the call matters only for the exception it raises when the type has
    // no entry.
    GetSceneNameByType(sceneType);
}

const std::string& SceneLoadManager::GetSceneNameByType(SceneType sceneType) const {
    // Uses find because operator[] would insert an empty name and cannot be called in a const
    // method. With no entry for SceneType::Main, the error text ends in that member's registered
    // name, "Main".
    auto it = _activeScenes.find(sceneType);
    if (it == _activeScenes.end())
        throw std::out_of_range("SceneLoadManager has no active scene of type " + engine::EnumToString(sceneType));
    // A reference into the map, valid only while the entry stays there.
    return it->second;
}

void SceneLoadManager::Describe(engine::TypeBuilder<SceneLoadManager>& b) {
    // No fields are registered, so the main menu state arrives only through Initialize.
    b.Name("framework::SceneLoadManager")
        .Marker<IModule>()
        .Static<TypeInitializer::ModuleInitializer>(TypeInitializer::InitializeModuleName,
                                                    &SceneLoadManager::InitializeModule);
}

}  // namespace framework
