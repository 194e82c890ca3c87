// StoreScreen.h — ties the store scene to the game: on its first frame it fades the loading overlay out and
// enters the store state; its close button loads the level the player came from.
#pragma once

#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/GameSettings.h"
#include "game/ui/UIScreen.h"

namespace engine::di {
class Container;
}

namespace game {

class SceneLoadController;

class StoreScreen final : public UIScreen {
public:
    using UIScreen::Initialize;
    // Method injection.
    void Initialize(ScreenLoadController& screenLoadController, SceneLoadController& sceneLoadController);

    // Bound to the close button; a second tap while the level loads does nothing.
    void CloseStore();

    static void Describe(engine::TypeBuilder<StoreScreen>& b);

protected:
    // Keeps the scene's own alpha: the store is a scene, not a screen the loader fades in.
    void Start() override;

private:
    engine::Task<void> CloseStoreAsync();

    engine::Ref<GameSettings> _gameSettings;
    SceneLoadController* _sceneLoadController = nullptr;  // a module: lives for the process
    engine::di::Container* _container = nullptr;          // never read
    bool _isClosing = false;
};

}  // namespace game
