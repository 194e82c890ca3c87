// WinScreen.h — the framework's win screen: "+ " and the level reward, paid (with the coin effect) once the
// items have appeared and `_currencyFxSpawnDelay` has passed; the bonus wheel swings from the moment the
// screen has shown. A watched wheel result pays the multiplier x 100 coins from the reward text and asks for
// the next level 3 seconds later, the panel taking no input meanwhile; the No button declines.
#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/currency/Currency.h"
#include "framework/currency/ParticleFXData.h"
#include "framework/level_module/LevelController.h"
#include "framework/roulette/IRouletteListener.h"
#include "framework/roulette/RouletteManager.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/ui/AppearAllItemsAnim.h"
#include "framework/ui/BaseScreen.h"
#include "framework/ui/items/ScaleAnimation.h"

namespace framework {

class WinScreen final : public BaseScreen, public IRouletteListener {
public:
    static constexpr int CoinsPerBoost = 100;
    static constexpr int NextLevelDelayMilliseconds = 3000;

    void Construct(LevelController& levelController);

    // The win state's entry with the level reward.
    void OnStateEnter(int payload);
    using BaseScreen::OnStateEnter;

    void OnGetResult(int boost) override;
    void OnDecline() override;

    struct TestSeam {
        static std::function<void()>& NextLevel(WinScreen& s) { return s._nextLeleDelegate; }
    };

    static void Describe(engine::TypeBuilder<WinScreen>& b);

protected:
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    void InitScreen() override;
    void OnInited() override;
    void OnShown() override;
    void OnHidden() override;

private:
    engine::Task<void> PayLevelReward(int payload);
    engine::Task<void> PayBoost(int boost);

    float _currencyFxSpawnDelay = 0.0f;
    engine::Ref<Currency> _currency;
    ParticleFXData _currencyFx;
    engine::Ref<engine::Text> _levelRewardText;
    engine::Ref<RouletteManager> _rouletteManager;
    engine::Ref<ScaleAnimation> _noBtn;
    engine::Ref<ScriptableState> _menuState;
    std::function<void()> _nextLeleDelegate;
    engine::Ref<AppearAllItemsAnim> _appearAnim;
};

}  // namespace framework
