/*
 * Pays the level reward and the wheel bonus, then moves on to the next level. The state's entry
 * event brings the reward amount and starts PayLevelReward, while the wheel reports to this screen
 * as its listener and starts PayBoost. The bonus and the decline button end in the same delegate,
 * which Construct must have set.
 */
#include "framework/screens/WinScreen.h"

#include <memory>
#include <string>

#include "engine/di/Injection.h"
#include "engine/tween/ValueTweens.h"
#include "framework/screens/AppearDelay.h"
#include "framework/screens/LevelMove.h"
#include "framework/state_machine/IntPayloadState.h"

namespace framework {

void WinScreen::Describe(engine::TypeBuilder<WinScreen>& b) {
    b.Name("framework::WinScreen")
        .Base<BaseScreen>()
        .Static<engine::di::InjectSig>(engine::di::kInjectName, engine::di::Method<&WinScreen::Construct>())
        .Field("_currencyFxSpawnDelay", &WinScreen::_currencyFxSpawnDelay)
        .Field("_currency", &WinScreen::_currency)
        .Field("_currencyFx", &WinScreen::_currencyFx)
        .Field("_levelRewardText", &WinScreen::_levelRewardText)
        .Field("_rouletteManager", &WinScreen::_rouletteManager)
        .Field("_noBtn", &WinScreen::_noBtn)
        .Field("_menuState", &WinScreen::_menuState)
        .Command("OnDecline", &WinScreen::OnDecline);
}

void WinScreen::Construct(LevelController& levelController) {
    const engine::Ref<LevelController> levels(levelController);
    const engine::Ref<WinScreen> self(this);
    _nextLeleDelegate = [levels, self] {
        levels->LoadNextLevel(true, [self] {
            if (WinScreen* screen = self.Get()) screen->_menuState->Enter();
        });
    };
}

void WinScreen::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // Only a state that carries an int has this event; with another state type the cast gives null
    // and no reward is paid. The static_cast picks the int overload, because the base class has an
    // OnStateEnter too.
    if (auto* state = dynamic_cast<IntPayloadState*>(_exitableState.Get()))
        state->OnEnter.Add(this, static_cast<void (WinScreen::*)(int)>(&WinScreen::OnStateEnter));
}

void WinScreen::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (auto* state = dynamic_cast<IntPayloadState*>(_exitableState.Get()))
        state->OnEnter.Remove(this, static_cast<void (WinScreen::*)(int)>(&WinScreen::OnStateEnter));
}

void WinScreen::InitScreen() {
    BaseScreen::InitScreen();
    // PayLevelReward dereferences this, so it has to be found before the state is entered.
    _appearAnim = GetComponent<AppearAllItemsAnim>();
    _rouletteManager->SetListener(this);
}

void WinScreen::OnInited() { _rouletteManager->SetListener(this); }

void WinScreen::OnStateEnter(int payload) {
    BaseScreen::OnStateEnter();
    _levelRewardText->SetText("+ " + std::to_string(payload));
    PayLevelReward(payload).Forget();
}

engine::Task<void> WinScreen::PayLevelReward(int payload) {
    const engine::Ref<WinScreen> self(this);
    co_await engine::Delay(AppearDelayMilliseconds(*_appearAnim));
    WinScreen* screen = self.Get();
    if (!screen) co_return;
    // CallAfter only schedules the payment, so the No button does not wait for it. With a spawn
    // delay of 0.5, the button starts to show half a second before the coins are added.
    engine::tween::CallAfter(
        screen->_currencyFxSpawnDelay,
        [self, payload] {
            if (WinScreen* s = self.Get()) s->_currency->AddToValue(payload, s->_currencyFx.FxId(), s->_currencyFx.Positions());
        },
        /*unscaled=*/true);
    screen->_noBtn->Show();
}

void WinScreen::OnShown() { _rouletteManager->Activate(); }

void WinScreen::OnHidden() { _noBtn->Hide(); }

void WinScreen::OnGetResult(int boost) { PayBoost(boost).Forget(); }

engine::Task<void> WinScreen::PayBoost(int boost) {
    const engine::Ref<WinScreen> self(this);
    // Keeps the No button from asking for the next level as well during the wait.
    _canvasGroup->SetInteractable(false);
    // A fresh object, so the start point can be the reward text without changing the positions the
    // level reward uses.
    auto positions = std::make_shared<PositionData>();
    positions->fromTransform = &_levelRewardText->GetTransform();
    positions->toTransform = _currencyFx.Positions()->toTransform;
    // Paid before the wait: a boost of 3 adds 300 coins at once, and the level move follows 3000
    // ms later.
    _currency->AddToValue(boost * CoinsPerBoost, _currencyFx.FxId(), std::move(positions));
    co_await engine::Delay(NextLevelDelayMilliseconds);
    if (WinScreen* screen = self.Get()) RunLevelMove(screen->_nextLeleDelegate, *screen, "_nextLeleDelegate");
}

void WinScreen::OnDecline() { RunLevelMove(_nextLeleDelegate, *this, "_nextLeleDelegate"); }

}  // namespace framework
