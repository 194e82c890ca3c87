// AddCoinOnClick.h — demo: a tap on this object's collider adds coins (or spends them, when negative),
// with the coins flying from this object to Target (or from Target to it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/currency/Currency.h"

namespace framework {

class AddCoinOnClick final : public engine::Behaviour {
public:
    engine::Ref<framework::Currency> Currency;
    FxEnum CurrencyFX = FxEnum::None;
    engine::Ref<engine::Transform> Target;

    void OnClick();

    static void Describe(engine::TypeBuilder<AddCoinOnClick>& b);

protected:
    // The event system reaches UI only: the pointer's ray is cast at this object's own collider.
    void Update() override;

private:
    int _numberOfCoins = 5;
};

}  // namespace framework
