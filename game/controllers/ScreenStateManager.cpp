/*
 * Owns the current screen state and replaces it in a fixed order: exit the old one, swap, enter
 * the new one.
 */
#include "game/controllers/ScreenStateManager.h"

#include <utility>

#include "engine/di/Container.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace game {

void ScreenStateManager::InitializeModule(engine::di::Container& container) {
    container.Bind<ScreenStateManager>().FromNew().AsSingle().NonLazy();
}

void ScreenStateManager::ChangeState(std::unique_ptr<IScreenState> newState) {
    if (_currentScreen) _currentScreen->ExitState();
    // The old state is destroyed here, after its ExitState and before the new one's EnterState; a
    // null argument leaves no current state.
    _currentScreen = std::move(newState);
    if (_currentScreen) _currentScreen->EnterState();
}

void ScreenStateManager::Describe(engine::TypeBuilder<ScreenStateManager>& b) {
    b.Name("game::ScreenStateManager")
        .Marker<framework::IModule>()
        .Static<framework::TypeInitializer::ModuleInitializer>(
            framework::TypeInitializer::InitializeModuleName, &ScreenStateManager::InitializeModule);
}

}  // namespace game
