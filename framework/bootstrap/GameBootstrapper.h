// GameBootstrapper.h — the framework's start object: it enters its boot state when created and, on its first
// frame, starts the services toolkit (without waiting for it) and asks the scene and level loaders for the
// first scenes, which load nothing here.
//
// A missing boot state or injected service is an error naming the field, and only the step that needs it is
// skipped.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/level_module/LevelController.h"
#include "framework/level_module/SceneLoadManager.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/state_machine/StateMachine.h"
#include "framework/state_machine/StateMachineService.h"

namespace framework {

class GameBootstrapper : public engine::Behaviour {
public:
    static constexpr std::string_view StatesPath = "Infrastructure/StateTransitionHolder";
    static constexpr std::string_view MainMenuStateName = "MainMenuState";

    engine::Ref<ScriptableState> BootState;

    void Construct(SceneLoadManager& sceneLoadManager, StateMachineService& stateMachineService,
                   LevelController& levelController, StateMachine& stateMachine);

    static void Describe(engine::TypeBuilder<GameBootstrapper>& b);

protected:
    void Awake() override { Initialize(); }
    void Start() override;

    virtual void Initialize();
    virtual void LoadPersistantScene(std::function<void()> onPersistantSceneLoaded);
    virtual void PreloadCurrentLevel();
    virtual void OnPersistantSceneLoaded() {}

private:
    // Logs the error naming the field when it is missing.
    bool Has(const void* field, const char* name) const;

    SceneLoadManager* _sceneLoadManager = nullptr;
    engine::Ref<LevelController> _levelController;
    StateMachineService* _stateMachineService = nullptr;
    StateMachine* _stateMachine = nullptr;
};

}  // namespace framework
