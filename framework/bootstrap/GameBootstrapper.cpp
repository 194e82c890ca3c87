/*
 * Keeps the services handed over by Construct and uses them in two steps: Awake, through
 * Initialize, enters the boot state, and Start starts the toolkit, then requests the persistent
 * scene, then the current level. Each step checks with Has the reference it is about to use, so
 * one missing service leaves the other steps running. Construct has to run before Awake, because
 * Initialize already reads the state machine.
 */
#include "framework/bootstrap/GameBootstrapper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Injection.h"
#include "toolkit/infrastructure/TorvexToolKit.h"

namespace framework {

void GameBootstrapper::Describe(engine::TypeBuilder<GameBootstrapper>& b) {
    b.Name("framework::GameBootstrapper")
        .Static<engine::di::InjectSig>(engine::di::kInjectName, engine::di::Method<&GameBootstrapper::Construct>())
        .Field("BootState", &GameBootstrapper::BootState);
}

void GameBootstrapper::Construct(SceneLoadManager& sceneLoadManager, StateMachineService& stateMachineService,
                                 LevelController& levelController, StateMachine& stateMachine) {
    _sceneLoadManager = &sceneLoadManager;
    _stateMachineService = &stateMachineService;
    _levelController = &levelController;
    _stateMachine = &stateMachine;
}

bool GameBootstrapper::Has(const void* field, const char* name) const {
    if (field) return true;
    engine::Debug::LogError(std::string("[GameBootstrapper] '") + GetGameObject().Name() + "' has no " + name);
    return false;
}

void GameBootstrapper::Initialize() {
    // The test stops at the first missing reference, so when both are missing the log names
    // BootState alone.
    if (!Has(BootState.Get(), "BootState") || !Has(_stateMachine, "_stateMachine (not injected)")) return;
    _stateMachine->EnterState(*BootState);
}

void GameBootstrapper::Start() {
    toolkit::TorvexToolKit::Instance().Initilize();
    // The callback holds a Ref rather than a raw this and asks it again once the load is done, so
    // a bootstrapper destroyed in the meantime is not called.
    LoadPersistantScene([self = engine::Ref<GameBootstrapper>(this)] {
        if (GameBootstrapper* bootstrapper = self.Get()) bootstrapper->OnPersistantSceneLoaded();
    });
    PreloadCurrentLevel();
}

void GameBootstrapper::LoadPersistantScene(std::function<void()> onPersistantSceneLoaded) {
    if (!Has(_sceneLoadManager, "_sceneLoadManager (not injected)")) return;
    _sceneLoadManager->LoadPersistantScene(std::move(onPersistantSceneLoaded));
}

void GameBootstrapper::PreloadCurrentLevel() {
    if (!Has(_levelController.Get(), "_levelController (not injected)")) return;
    _levelController->LoadCurrentLevel(false, nullptr);
}

}  // namespace framework
