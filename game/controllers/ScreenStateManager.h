// ScreenStateManager.h — a second, simple state mechanism of the game: one current screen state, exited
// before the next is entered. The game does not drive it yet; its states only write log lines.
#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "framework/infrastructure/IModule.h"
#include "game/states/IScreenState.h"

namespace engine::di {
class Container;
}

namespace game {

class ScreenStateManager final : public framework::IModule {
public:
    static void InitializeModule(engine::di::Container& container);

    // Exits the current state (if any) and enters `newState` (if any), which becomes current.
    void ChangeState(std::unique_ptr<IScreenState> newState);
    // Null until a state was entered, and after a change to none.
    IScreenState* currentScreen() const { return _currentScreen.get(); }

    static void Describe(engine::TypeBuilder<ScreenStateManager>& b);

private:
    std::unique_ptr<IScreenState> _currentScreen;
};

}  // namespace game
