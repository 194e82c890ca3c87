// ShopScreen.h — the framework's skin shop screen: the shop panel (tabs, grid, unlock and get-coins buttons)
// through a ShopController, a blocker over it while a random unlock runs, confetti for each purchase, and a
// close button that goes back through a level load to the menu state. A watched get-coins video
// ("VALUE") adds 100 coins.
//
// Its panel starts as authored in the scene: the base screen's hidden start is not applied.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/currency/Currency.h"
#include "framework/currency/ParticleFXData.h"
#include "framework/level_module/LevelController.h"
#include "framework/level_module/SceneLoadManager.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ui/ShopController.h"
#include "framework/shop/ui/ShopTopBarView.h"
#include "framework/shop/ui/ShopView.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/ui/BaseScreen.h"
#include "framework/ui/UIButton.h"

namespace framework {

class ShopScreen final : public BaseScreen {
public:
    static constexpr int CoinsPerVideo = 100;
    static constexpr float ConfettiSeconds = 1.5f;

    engine::Event<> OnPurchasedClick;

    void Construct(SceneLoadManager& sceneLoadManager, LevelController& levelController);
    void OnClose();

    ShopController* Controller() const { return _shopController.get(); }

    struct TestSeam {
        static std::function<void()>& CloseShop(ShopScreen& s) { return s._closeShopDelegate; }
    };

    static void Describe(engine::TypeBuilder<ShopScreen>& b);

protected:
    void InitScreen() override;
    void OnDestroyed() override;
    void OnShown() override {}

private:
    void GetCoinsClicked();
    void AddCoins();
    void ShopAnimationChanged(bool running);
    void PurchasedClicked(ShopItemView& item);
    void SetConfetti(bool on);

    engine::Ref<UIButton> _onClose;
    engine::Ref<ShopData> _shopData;
    engine::Ref<ShopTopBarView> _shopTopBarView;
    engine::Ref<ShopView> _shopView;
    engine::Ref<ScriptableState> _mainMenuState;
    engine::Ref<engine::GameObject> _blocker;
    engine::Ref<Currency> _currency;
    ParticleFXData _currencyFx;
    std::function<void()> _closeShopDelegate;
    std::unique_ptr<ShopController> _shopController;
    std::vector<engine::Ref<engine::Transform>> _confettiVfx;
};

}  // namespace framework
