/*
 * Wraps the engine's scene operations in tasks that poll until the operation is done, then report
 * and call back. Both loads end up in the overload with a mode, which uses IsSceneLoaded and
 * UnloadAsync to clear a scene of the same name first.
 */
#include "framework/level_module/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace framework {

engine::Task<void> SceneLoader::LoadAsync(std::string sceneName, ProgressReport progressReport, Callback onLoaded) {
    // The returned task is already complete while the scene is still loading; to wait for the load
    // or catch its error, await the overload that takes a mode.
    LoadAsync(std::move(sceneName), engine::LoadSceneMode::Additive, std::move(progressReport), std::move(onLoaded))
        .Forget();
    return engine::Task<void>::Completed();
}

engine::Task<void> SceneLoader::LoadAsync(std::string sceneName, engine::LoadSceneMode loadSceneMode,
                                          ProgressReport progressReport, Callback onLoaded) {
    // Reloading the only open scene fails here, as the engine refuses to unload the last one.
    if (IsSceneLoaded(sceneName)) co_await UnloadAsync(sceneName, nullptr);
    auto operation = engine::SceneManager::Current().LoadSceneAsync(sceneName, loadSceneMode);
    if (!operation) throw SceneLoadError("Cannot load scene '" + sceneName + "': it is not in the build");
    // A load that finishes after 250 ms is polled at about 0, 100, 200 and 300 ms: three progress
    // reports, then the final 1.
    while (!operation->IsDone()) {
        if (progressReport) progressReport(operation->Progress());
        co_await engine::DelayRealtime(TaskDelay);
    }
    // A failed operation also counts as done, so this test must come before the success reports.
    if (operation->Failed()) throw SceneLoadError("Cannot load scene '" + sceneName + "': " + operation->Error());
    if (progressReport) progressReport(1.0f);
    if (onLoaded) onLoaded();
}

engine::Task<void> SceneLoader::UnloadAsync(std::string name, Callback onUnloaded) {
    auto operation = engine::SceneManager::Current().UnloadSceneAsync(name);
    if (!operation)
        throw SceneLoadError("Cannot unload scene '" + name + "': it is not open, or it is the last open scene");
    while (!operation->IsDone()) co_await engine::DelayRealtime(TaskDelay);
    if (onUnloaded) onUnloaded();
}

bool SceneLoader::IsSceneLoaded(std::string_view sceneName) {
    const engine::SceneManager& scenes = engine::SceneManager::Current();
    for (int i = 0; i < scenes.SceneCount(); ++i)
        if (scenes.GetSceneAt(i)->Name() == sceneName) return true;
    return false;
}

}  // namespace framework
