/*
 * Runs the main menu: shows the level number and leads either into the level or to the store.
 * TapToStart and OpenStore share two flags, set before any other work, so the first accepted tap
 * shuts out both. OpenStoreAsync carries on after OpenStore returns and clears the store flag
 * again if the scene fails to load.
 */
#include "game/ui/TutorialMainScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Injection.h"
#include "game/controllers/SceneLoadController.h"
#include "game/controllers/ScreenLoadController.h"
#include "game/controllers/TimelineController.h"
#include "game/handlers/AdsDisplayManager.h"
#include "game/handlers/SaveManager.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "game/modules/SoundManager.h"
#include "game/ui/LoadingScreen.h"

namespace game {

void TutorialMainScreen::Awake() {
    // The level to play is one past the completed count: with none completed the text is "Level
    // 1".
    if (auto* text = _levelText.Get())
        text->SetText("Level " + std::to_string(SaveManager::Instance().GetLevelsCompleted() + 1));
    LoadingScreen::OnLoadingScreenToggled.Raise(false, LoadingScreen::StateNames::MenuState);
}

void TutorialMainScreen::TapToStart() {
    if (_isTapped || _isStoreRequested) return;
    _isTapped = true;
    TimelineController::OnGameStart.Raise();
    if (_screenLoadController)
        _screenLoadController->UnloadScreen(ScreenLoadController::ScreenType::MainScreen).Forget();
    SoundManager::OnPlaySound.Raise(_audioSource.Get(), SoundSettings::SoundType::ButtonClick, 0);

    const int completed = SaveManager::Instance().GetLevelsCompleted();
    const int levels = _gameSettings ? _gameSettings->levelsCount() : 0;
    // Splits the completed count into rounds of levelsCount: with 23 completed and 10 levels, the
    // call reports level 24, cycle 3, index 4. A count of 0 skips the division and reports cycle
    // 1.
    const int cycle = levels > 0 ? completed / levels : 0;
    const int index = levels > 0 ? completed % levels : completed;
    UniversalAdsImplementation::SendLevelStartAnalytics(completed + 1, cycle + 1, index + 1);
}

void TutorialMainScreen::OpenStore() {
    if (_isTapped || _isStoreRequested || !_sceneLoadController) return;
    if (_sceneLoadController->IsLoadingPersistentScene()) return;  // the level itself is still coming in
    _isStoreRequested = true;
    OpenStoreAsync().Forget();
}

engine::Task<void> TutorialMainScreen::OpenStoreAsync() {
    // The menu goes away with the level scene that the store replaces: hold only the modules.
    SceneLoadController& scenes = *_sceneLoadController;
    // Copied before the first co_await: the menu may be destroyed while the store loads, and its
    // members can't be read after that. self is tested for the same reason.
    ScreenLoadController* screens = _screenLoadController;
    engine::Ref<TutorialMainScreen> self(this);

    AdsDisplayManager::OnStoreEnter.Raise();
    try {
        co_await scenes.LoadPersistentScene("Store");
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        if (self) self->_isStoreRequested = false;  // the menu stays; let the player try again
        co_return;
    }
    // Reached only once the store scene is in; a failed load returns above and leaves the menu up.
    if (screens) co_await screens->UnloadScreen(ScreenLoadController::ScreenType::MainScreen);
}

void TutorialMainScreen::Describe(engine::TypeBuilder<TutorialMainScreen>& b) {
    b.Name("game::TutorialMainScreen")
        .Base<UIScreen>()
        .Field("_gameSettings", &TutorialMainScreen::_gameSettings)
        .Field("_audioSource", &TutorialMainScreen::_audioSource)
        .Field("_levelText", &TutorialMainScreen::_levelText)
        .Command("TapToStart", &TutorialMainScreen::TapToStart)
        .Command("OpenStore", &TutorialMainScreen::OpenStore)
        .Static<engine::di::InjectSig>(
            engine::di::kInjectName,
            engine::di::Method<static_cast<void (TutorialMainScreen::*)(SceneLoadController&)>(
                &TutorialMainScreen::Initialize)>());
}

}  // namespace game
