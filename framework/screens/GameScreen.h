// GameScreen.h — the framework's template in-level screen: a win button that enters the win state with a
// reward of 100, and a lose button that enters the lose state. The buttons are heard only while shown.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/currency/Currency.h"
#include "framework/state_machine/IntPayloadState.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/ui/BaseScreen.h"

namespace framework::Screens {

class GameScreen final : public BaseScreen {
public:
    static constexpr int LevelReward = 100;

    void OnWinButtonClick();
    void OnLoseButtonClick();

    static void Describe(engine::TypeBuilder<GameScreen>& b) {
        b.Name("framework::Screens::GameScreen")
            .Base<BaseScreen>()
            .Field("_currency", &GameScreen::_currency)
            .Field("_winState", &GameScreen::_winState)
            .Field("_loseState", &GameScreen::_loseState)
            .Field("_loseBtn", &GameScreen::_loseBtn)
            .Field("_winBtn", &GameScreen::_winBtn);
    }

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;

private:
    engine::Ref<Currency> _currency;  // authored with the screen; its code does not use it
    engine::Ref<IntPayloadState> _winState;
    engine::Ref<ScriptableState> _loseState;
    engine::Ref<engine::Button> _loseBtn;
    engine::Ref<engine::Button> _winBtn;
};

}  // namespace framework::Screens
