#include "framework/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/infrastructure/BootInstaller.h"
#include "framework/infrastructure/CoroutineRunner.h"
#include "framework/infrastructure/ModuleSearcher.h"
#include "framework/infrastructure/SceneInstaller.h"
#include "framework/infrastructure/SearchableItemInfo.h"
#include "framework/infrastructure/ServiceSearcher.h"
#include "framework/level_module/LevelController.h"
#include "framework/level_module/LevelDataSettings.h"
#include "framework/level_module/LoadingScreen.h"
#include "framework/level_module/SceneEnums.h"
#include "framework/level_module/SceneLoadManager.h"
#include "framework/state_machine/ExitableState.h"
#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/IntStateListener.h"
#include "framework/state_machine/MonoStateListener.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/state_machine/StateMachine.h"
#include "framework/state_machine/StateMachineService.h"
#include "framework/state_machine/StateTransitionHolder.h"
#include "framework/state_machine/UpdatableState.h"
#include "framework/utils/AssetReference.h"
#include "framework/utils/CanvasScalerCustom.h"

namespace framework {

void RegisterTypes(engine::TypeRegistry& registry) {
    // Start-up and dependency injection. Registration order is the order a fresh search lists the types in.
    registry.Register<SearchableItemInfo>();
    registry.Register<ServiceInfo>();
    registry.Register<ModuleInfo>();
    registry.Register<ServiceSearcher>();
    registry.Register<ModuleSearcher>();
    registry.Register<BootInstaller>();
    registry.Register<SceneInstaller>();

    // The state machine: its states, transitions and listeners.
    using StateNames = StateTransitionHolder::StateNames;
    registry.Enum<StateNames>("framework::StateTransitionHolder::StateNames",
                              {{"BootstrapState", StateNames::BootstrapState},
                               {"LoadingState", StateNames::LoadingState},
                               {"MenuState", StateNames::MenuState},
                               {"GameState", StateNames::GameState},
                               {"StoreState", StateNames::StoreState},
                               {"ResultState", StateNames::ResultState}});
    registry.Register<ExitableState>();
    registry.Register<ScriptableState>();
    registry.Register<UpdatableState>();
    registry.Register<IntPayloadState>();
    registry.Register<StateTransition>();
    registry.Register<StateTransitionHolder>();
    registry.Register<MonoStateListener>();
    registry.Register<IntStateListener>();

    // Services, in the order of the shipped service list.
    registry.Register<StateMachine>();
    registry.Register<StateMachineService>();
    registry.Register<LevelModule::LoadingScreen>();
    registry.Register<CoroutineRunner>();

    // Scene loading and levels; the modules in the order of the shipped module list.
    RegisterSceneEnums(registry);
    registry.Register<LevelData>();
    registry.Register<LevelDataSettings>();
    registry.Register<SceneLoadManager>();
    registry.Register<LevelController>();

    // Asset helpers.
    registry.Register<AssetReference>();
    registry.Register<AssetLabelReference>();
    registry.Register<CanvasScalerCustom>();
}

}  // namespace framework
