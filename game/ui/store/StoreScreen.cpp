#include "game/ui/store/StoreScreen.h"

#include <string>

#include "engine/di/Injection.h"
#include "game/GameBootstrap.h"
#include "game/controllers/SceneLoadController.h"
#include "game/controllers/ScreenLoadController.h"
#include "game/handlers/SaveManager.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "game/ui/LoadingScreen.h"

namespace game {

void StoreScreen::Initialize(ScreenLoadController& screenLoadController,
                             SceneLoadController& sceneLoadController) {
    UIScreen::Initialize(screenLoadController);
    _sceneLoadController = &sceneLoadController;
}

void StoreScreen::Start() {
    LoadingScreen::OnLoadingScreenToggled.Raise(false, LoadingScreen::StateNames::StoreState);
    UniversalAdsImplementation::SendAnalytics(UniversalAdsImplementation::AnalyticsType::RWButtonAppear,
                                              "store_skin");
}

void StoreScreen::CloseStore() {
    if (_isClosing || !_sceneLoadController) return;
    _isClosing = true;
    CloseStoreAsync().Forget();
}

engine::Task<void> StoreScreen::CloseStoreAsync() {
    // Back to the level the player left: the same rule as at start-up, so a finished rotation goes on
    // from its start instead of replaying the first level.
    const int level = GameBootstrap::FirstLevelNumber(SaveManager::Instance().GetLevelsCompleted(),
                                                      _gameSettings ? _gameSettings->levelsCount() : 0);
    // A load that goes through takes this screen with the store scene; one that was ignored or failed leaves
    // it, and the next press must work again.
    const engine::Ref<StoreScreen> self(this);
    bool loaded = false;
    try {
        loaded = co_await _sceneLoadController->LoadPersistentScene("Level_" + std::to_string(level));
    } catch (...) {
        if (StoreScreen* screen = self.Get()) screen->_isClosing = false;
        throw;
    }
    if (StoreScreen* screen = self.Get(); screen && !loaded) screen->_isClosing = false;
}

void StoreScreen::Describe(engine::TypeBuilder<StoreScreen>& b) {
    b.Name("game::StoreScreen")
        .Base<UIScreen>()
        .Field("_gameSettings", &StoreScreen::_gameSettings)
        .Command("CloseStore", &StoreScreen::CloseStore)
        .Static<engine::di::InjectSig>(
            engine::di::kInjectName,
            engine::di::Method<static_cast<void (StoreScreen::*)(
                ScreenLoadController&, SceneLoadController&)>(&StoreScreen::Initialize)>());
}

}  // namespace game
