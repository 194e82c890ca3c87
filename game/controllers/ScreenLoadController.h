// ScreenLoadController.h — the game's screens, made from keyed templates (the key is the ScreenType member's
// name) and cached one per type. A loaded screen fades in over 0.4 s while its content shrinks from 1.2 to 1,
// and becomes active when that ends; it renders through the UI camera, the second enabled camera.
//
// Two overlapping loads of one type leave the one that finished last: the older is unloaded. A screen that
// went with its scene is a no-op for the unload, and a cached one that went is loaded again.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/infrastructure/IModule.h"
#include "game/handlers/ObjectFactory.h"
#include "game/interfaces/IUIScreen.h"

namespace engine {
class Canvas;
}
namespace engine::di {
class Container;
}

namespace game {

// A screen whose template did not load, or whose instance is not a screen (no IUIScreen, canvas or fading
// group with its content root).
class ScreenLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScreenLoadController final : public framework::IModule {
public:
    enum class ScreenType { MainScreen = 0, GameScreen = 1, ResultScreen = 2, LoseScreen = 3 };

    static constexpr float kFadeSeconds = 0.4f;
    static constexpr int kUnloadMilliseconds = 100;
    static constexpr int kSimpleUnloadMilliseconds = 50;

    // True after a screen was loaded, false after an unloaded one was released.
    static inline engine::Event<bool> OnScreenChange{"ScreenLoadController::OnScreenChange"};

    static void InitializeModule(engine::di::Container& container);

    // The cached screen of that type, or a new one under `parent` (the active scene's root when null), its
    // components injected by `container` when given. Fails with ScreenLoadError.
    engine::Task<IUIScreen*> LoadScreen(ScreenType screenType, engine::Transform* parent = nullptr,
                                        engine::di::Container* container = nullptr);
    // Deactivates the cached screen and fades it out; completes after 100 ms, and the screen is released
    // when the 0.4 s fade ends.
    engine::Task<void> UnloadScreen(ScreenType screenType);
    // Forgets the cached screen and leaves it as it is, to go with its scene; completes after 50 ms.
    engine::Task<void> SimpleUnloadScreen(ScreenType screenType);
    // Forgets every cached screen, touching none.
    void ResetExistingScreens() { _screens.clear(); }

    bool additionalScreenIsActive() const { return _additionalScreenIsActive; }

    static void Describe(engine::TypeBuilder<ScreenLoadController>& b);

private:
    engine::Task<engine::Transform*> CreateScreenPart(ScreenType screenType, engine::Transform* parent,
                                                      engine::di::Container* container);
    void FadeIn(engine::CanvasGroup& canvasGroup, std::function<void()> onComplete);
    void FadeOut(engine::CanvasGroup& canvasGroup, std::function<void()> onComplete);
    static void AttachUiCamera(engine::Canvas& canvas);

    bool _additionalScreenIsActive = false;
    float _upperScale = 1.2f;
    ObjectFactory _screensFactory;
    std::map<ScreenType, engine::Ref<IUIScreen>> _screens;
};

}  // namespace game
