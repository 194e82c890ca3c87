// GameManager.h — the level flow's hub, one for the whole run (it lives in "BackgroundScene"). Its static
// events carry a level's outcome to the screens, the equipment and the flow itself; they exist apart from
// any instance, so anything may raise or hear them. It answers them with screen and scene loads: the main
// menu over each freshly loaded level, the result screen after a win, the lose screen after a loss, then
// the next level or the same one again.
//
// It also sets the frame rate and wakes the sound, wallet and tutorial modules, which live for the process.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "game/data/GameSettings.h"
#include "game/data/SoundSettings.h"

namespace engine::di {
class Container;
}

namespace game {

class CurrencyManager;
class SceneLoadController;
class ScreenLoadController;
class SoundManager;
class TutorialController;

class GameManager final : public engine::Behaviour {
public:
    // The level is won.
    static inline engine::Event<> OnLevelCompleted{"GameManager::OnLevelCompleted"};
    // The level is lost; the lose screen follows after this many milliseconds.
    static inline engine::Event<int> OnLevelFailed{"GameManager::OnLevelFailed"};
    // The player asked to play the level again.
    static inline engine::Event<> OnLevelRestart{"GameManager::OnLevelRestart"};
    // The result screen is done: on to the next level.
    static inline engine::Event<> OnLevelEnd{"GameManager::OnLevelEnd"};

    static constexpr int kTargetFrameRate = 144;

    // Method injection.
    void Construct(ScreenLoadController& screenLoadController, SceneLoadController& sceneLoadController,
                   TutorialController& tutorialController, CurrencyManager& currencyManager,
                   SoundManager& soundManager);

    // Heard on OnLevelEnd: drops the end screens and loads "Level_" + (levels completed modulo the level
    // count) + 1, the rule the game starts with.
    void LoadNextLevel();

    // "Level_" + (levelsCompleted modulo levelsCount) + 1; no rotation with no level count.
    static std::string LevelSceneName(int levelsCompleted, int levelsCount);

    static void Describe(engine::TypeBuilder<GameManager>& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // What the flow's tasks and callbacks take with them: the run's modules and the level count, never
    // this component, which may be gone before they finish.
    struct Flow;
    Flow MakeFlow() const;

    // Heard on SceneLoadController::OnSetActiveScene: a level became active.
    void LoadMainScreen(const std::string& sceneName);
    void LoadMainScreen();
    static constexpr auto LoadMainScreenFor() {
        return static_cast<void (GameManager::*)(const std::string&)>(&GameManager::LoadMainScreen);
    }
    void HandleLevelCompleted();
    void HandleLevelFailed(int delay);
    void HandleLevelRestart();
    // Wakes the tutorial; the first frame runs it.
    void Initialize();

    engine::Ref<GameSettings> _gameSettings;
    engine::Ref<SoundSettings> _soundSettings;
    // The container's modules: they live for the process.
    ScreenLoadController* _screenLoadController = nullptr;
    SceneLoadController* _sceneLoadController = nullptr;
    TutorialController* _tutorialController = nullptr;
    CurrencyManager* _currencyManager = nullptr;
    SoundManager* _soundManager = nullptr;
    // Handed to the screen loader so that new screens get their dependencies.
    engine::di::Container* _container = nullptr;
    bool _subscribed = false;
};

}  // namespace game
