/*
 * Shows the currency's amount at once in Init, then answers each change with a tween from the
 * number on display to the new one. SetText records every number it shows, so the next tween knows
 * where to start.
 */
#include "framework/currency/BindCurrencyText.h"

#include <string>

#include "engine/tween/ValueTweens.h"

namespace framework {

void BindCurrencyText::Describe(engine::TypeBuilder<BindCurrencyText>& b) {
    b.Name("framework::BindCurrencyText")
        .Base<ScriptableCurrencyListener>()
        .Field("CoinsCountText", &BindCurrencyText::CoinsCountText)
        .Field("_animationDuration", &BindCurrencyText::_animationDuration)
        .Field("_animationDelay", &BindCurrencyText::_animationDelay);
}

void BindCurrencyText::Init() {
    _mySequence = engine::tween::NewSequence();
    if (Currency* currency = ScriptableVariable.Get()) SetText(currency->Value().Coins);
}

void BindCurrencyText::StartTextAnimation(const CurrencyData& data) {
    _targetValue = data.Coins;
    // Killed before the new sequence is built, or two tweens would write to the same label. If a
    // count from 10 to 20 is cut at 14 by a change to 30, the new one runs from 14 to 30.
    _mySequence.Kill();
    const Currency* currency = ScriptableVariable.Get();
    const bool withEffect = currency && currency->CurrencyFX != FxEnum::None;
    _mySequence = engine::tween::NewSequence();
    _mySequence.Append(engine::tween::Value<int>(_currentValue, _targetValue, _animationDuration,
                                                  [this](int value) { SetText(value); }))
        .WithDelay(withEffect ? _animationDelay : 0.0f)
        .WithTarget(*this);
}

void BindCurrencyText::SetText(int value) {
    _currentValue = value;
    CoinsCountText->SetText(std::to_string(value));
}

}  // namespace framework
