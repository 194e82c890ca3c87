// BindCurrencyText.h — a label that counts to the currency's amount after each change.
//
// A change with an effect (the currency's CurrencyFX is not None) waits `_animationDelay` first, so the
// count starts as the coins arrive. A new change cuts the running count short and counts on from the amount
// shown, so the label always ends on the latest amount.
#pragma once

#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "framework/currency/ScriptableCurrencyListener.h"

namespace framework {

class BindCurrencyText final : public ScriptableCurrencyListener {
public:
    engine::Ref<engine::Text> CoinsCountText;

    int TargetValue() const { return _targetValue; }
    // The amount on display.
    int CurrentValue() const { return _currentValue; }

    void Init();
    void StartTextAnimation(const CurrencyData& data);
    void SetText(int value);

    static void Describe(engine::TypeBuilder<BindCurrencyText>& b);

protected:
    void Start() override { Init(); }
    void OnDestroy() override { _mySequence.Kill(); }
    void ValueChanged(CurrencyData newValue) override { StartTextAnimation(newValue); }

private:
    int _currentValue = 0;
    engine::tween::Sequence _mySequence;
    float _animationDuration = 0.0f;
    float _animationDelay = 0.0f;
    int _targetValue = 0;
};

}  // namespace framework
