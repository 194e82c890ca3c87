// MainScreen.h — the framework's menu screen: a tap anywhere outside its UI starts the level (enters the game
// state), once per showing; the shop button enters the shop state. Its shop badge shows while the coins cover
// the cheapest next unlock.
#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "framework/level_module/SceneLoadManager.h"
#include "framework/shop/ShopData.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/ui/BaseScreen.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/items/ShopButtonView.h"

namespace framework {

class MainScreen final : public BaseScreen {
public:
    bool IsChangeState = false;  // cleared each time the screen has shown

    void Construct(SceneLoadManager& sceneLoadManager);
    // The shop button's command.
    void OnShop();

    // Whether the primary pointer is over a UI element of any raycaster now.
    static bool IsPointerOverUIObject();

    static void Describe(engine::TypeBuilder<MainScreen>& b);

protected:
    void InitScreen() override;
    void OnShown() override;
    void OnHidden() override;

private:
    engine::Coroutine TapToPlay();

    engine::Ref<UIButton> _shopBtn;
    engine::Ref<ShopData> _shopData;
    engine::Ref<ShopButtonView> _shopButtonView;
    engine::Ref<ScriptableState> _gameState;
    engine::Ref<ScriptableState> _shopState;
    std::function<void()> _levelPlayDelegate;
    std::function<void()> _shopEnterDelegate;
};

}  // namespace framework
