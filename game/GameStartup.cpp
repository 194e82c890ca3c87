/*
 * Builds the container, then requests the first scene, and reports each step that fails on the
 * spot as a StartupError with its own message.
 */
#include "game/GameStartup.h"

#include <exception>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "framework/infrastructure/BootInstaller.h"

namespace game {

std::shared_ptr<engine::AsyncOperation> StartGame(engine::Runtime& runtime) {
    try {
        // Comes before the scene request because GameBootstrap, in the first scene, throws on
        // waking if nothing was injected.
        framework::BootInstaller::InstallProjectContext(engine::di::ProjectContext::Of(runtime));
    } catch (const std::exception& e) {
        throw StartupError(std::string("the container cannot be built: ") + e.what());
    }
    auto& scenes = runtime.GetModule<engine::SceneManager>();
    const std::string first = scenes.FirstScene();
    if (first.empty()) throw StartupError("the build names no first scene");
    auto load = scenes.LoadFirstScene();
    // Null means no load began; a later failure shows only on the returned operation.
    if (!load) throw StartupError("the first scene '" + first + "' cannot be loaded");
    return load;
}

}  // namespace game
