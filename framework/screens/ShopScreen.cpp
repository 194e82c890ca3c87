/*
 * Connects the shop panel's controller to saving, rewards and effects. InitScreen loads the
 * purchases, builds the controller and subscribes to its events; those events then drive the
 * blocker, the get-coins video and the purchase handling. OnDestroyed undoes the subscriptions.
 * Work that finishes later, such as a video, a timer or a level load, holds a Ref and looks the
 * screen up again before touching it.
 */
#include "framework/screens/ShopScreen.h"

#include "engine/di/Injection.h"
#include "engine/tween/ValueTweens.h"
#include "framework/screens/AdPlacementIDs.h"
#include "framework/screens/LevelMove.h"
#include "framework/utils/RewardedVideo.h"

namespace framework {

void ShopScreen::Describe(engine::TypeBuilder<ShopScreen>& b) {
    b.Name("framework::ShopScreen")
        .Base<BaseScreen>()
        .Static<engine::di::InjectSig>(engine::di::kInjectName, engine::di::Method<&ShopScreen::Construct>())
        .Field("_onClose", &ShopScreen::_onClose)
        .Field("_shopData", &ShopScreen::_shopData)
        .Field("_shopTopBarView", &ShopScreen::_shopTopBarView)
        .Field("_shopView", &ShopScreen::_shopView)
        .Field("_mainMenuState", &ShopScreen::_mainMenuState)
        .Field("_blocker", &ShopScreen::_blocker)
        .Field("_currency", &ShopScreen::_currency)
        .Field("_currencyFx", &ShopScreen::_currencyFx)
        .Field("_confettiVfx", &ShopScreen::_confettiVfx)
        .Command("OnClose", &ShopScreen::OnClose);
}

void ShopScreen::Construct(SceneLoadManager& /*sceneLoadManager*/, LevelController& levelController) {
    const engine::Ref<LevelController> levels(levelController);
    const engine::Ref<ShopScreen> self(this);
    _closeShopDelegate = [levels, self] {
        // The menu state is entered from the load's callback, not at the press, so the level is in
        // place first.
        levels->LoadCurrentLevel(true, [self] {
            if (ShopScreen* screen = self.Get()) screen->_mainMenuState->Enter();
        });
    };
}

void ShopScreen::InitScreen() {
    _blocker->SetActive(false);
    _shopData->Load();
    _onClose->OnClick().AddListener(this, &ShopScreen::OnClose);
    // Built from dereferenced references, so the data, both views and the currency must be
    // assigned in the scene by now.
    _shopController = std::make_unique<ShopController>(*_shopData, *_shopTopBarView, *_shopView, *_currency);
    _shopController->OnGetCoinsClick.Add(this, &ShopScreen::GetCoinsClicked);
    _shopController->OnPurchasedClick.Add(this, &ShopScreen::PurchasedClicked);
    _shopController->OnShopAnimationValueChanged.Add(this, &ShopScreen::ShopAnimationChanged);
}

void ShopScreen::OnDestroyed() {
    BaseScreen::OnDestroyed();
    // There is no controller if InitScreen never ran.
    if (_shopController) {
        _shopController->OnDispose();
        _shopController->OnGetCoinsClick.Remove(this, &ShopScreen::GetCoinsClicked);
        _shopController->OnPurchasedClick.Remove(this, &ShopScreen::PurchasedClicked);
        _shopController->OnShopAnimationValueChanged.Remove(this, &ShopScreen::ShopAnimationChanged);
    }
    // The button may be destroyed before this screen, so it is looked up first.
    if (UIButton* close = _onClose.Get()) close->OnClick().RemoveListener(this, &ShopScreen::OnClose);
}

void ShopScreen::OnClose() { RunLevelMove(_closeShopDelegate, *this, "_closeShopDelegate"); }

void ShopScreen::GetCoinsClicked() {
    const engine::Ref<ShopScreen> self(this);
    ShowRewardedVideo(AdPlacementIDs::ShopGetCoins, [self] {
        if (ShopScreen* screen = self.Get()) screen->AddCoins();
    });
}

void ShopScreen::AddCoins() { _currency->AddToValue(CoinsPerVideo, _currencyFx.FxId(), _currencyFx.Positions()); }

void ShopScreen::ShopAnimationChanged(bool running) { _blocker->SetActive(running); }

void ShopScreen::PurchasedClicked(ShopItemView& item) {
    SetConfetti(true);
    // Saved before the event is raised, so listeners that ask whether the item is purchased
    // already get true.
    _shopData->Save(item.Hash(), true);
    OnPurchasedClick.Raise();
    const engine::Ref<ShopScreen> self(this);
    // Unscaled time lets the confetti end after 1.5 real seconds even while the game's time scale
    // is zero.
    engine::tween::CallAfter(
        ConfettiSeconds,
        [self] {
            if (ShopScreen* screen = self.Get()) screen->SetConfetti(false);
        },
        /*unscaled=*/true);
}

void ShopScreen::SetConfetti(bool on) {
    // Empty slots in the authored list are skipped.
    for (const auto& confetti : _confettiVfx)
        if (confetti) confetti->GetGameObject().SetActive(on);
}

}  // namespace framework
