// TutorialMainScreen.h — the main menu over a freshly loaded level: it names the level, hides the loading
// overlay as soon as it is created, starts the level on the first tap and leads to the store. Once the
// store has been asked for, or the level started, further taps on either button do nothing.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/data/GameSettings.h"
#include "game/ui/UIScreen.h"

namespace game {

class SceneLoadController;

class TutorialMainScreen final : public UIScreen {
public:
    using UIScreen::Initialize;
    // Method injection.
    void Initialize(SceneLoadController& sceneLoadController) { _sceneLoadController = &sceneLoadController; }

    // Bound to the start button.
    void TapToStart();
    // Bound to the store button.
    void OpenStore();

    static void Describe(engine::TypeBuilder<TutorialMainScreen>& b);

protected:
    void Awake() override;

private:
    engine::Task<void> OpenStoreAsync();

    engine::Ref<GameSettings> _gameSettings;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::Text> _levelText;
    bool _isTapped = false;
    bool _isStoreRequested = false;
    SceneLoadController* _sceneLoadController = nullptr;  // a module: lives for the process
};

}  // namespace game
