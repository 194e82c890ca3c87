// SceneLoader.h — loads and unloads scenes by name, polling the engine's operation every 100 ms.
//
// A load first unloads an open scene of the same name (awaited), reports the operation's progress at each
// poll, then 1, then calls back. The loaded scene does not become the active scene here. A scene that is not
// in the build, a load whose content is broken and an unload the engine refuses end the task with a
// SceneLoadError naming the scene; no progress 1 and no callback follow.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "engine/scene/SceneManager.h"

namespace framework {

class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneLoader {
public:
    // The poll step, in milliseconds of real time (a paused game still loads).
    static constexpr int TaskDelay = 100;

    using ProgressReport = std::function<void(float)>;
    using Callback = std::function<void()>;

    // Starts an additive load without waiting for it (its failure is logged); completes at once.
    static engine::Task<void> LoadAsync(std::string sceneName, ProgressReport progressReport, Callback onLoaded);
    static engine::Task<void> LoadAsync(std::string sceneName, engine::LoadSceneMode loadSceneMode,
                                        ProgressReport progressReport, Callback onLoaded);
    static engine::Task<void> UnloadAsync(std::string name, Callback onUnloaded);
    // Whether an open scene has exactly this name.
    static bool IsSceneLoaded(std::string_view sceneName);
};

}  // namespace framework
