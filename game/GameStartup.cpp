#include "game/GameStartup.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "framework/infrastructure/BootInstaller.h"

namespace game {

void StartGame(engine::Runtime& runtime) {
    try {
        framework::BootInstaller::InstallProjectContext(engine::di::ProjectContext::Of(runtime));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    runtime.GetModule<engine::SceneManager>().LoadFirstScene();  // logs when the build names none
}

}  // namespace game
