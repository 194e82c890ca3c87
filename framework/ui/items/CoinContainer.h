// CoinContainer.h — a coin label. Nothing in the framework calls it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace framework {

class CoinContainer final : public engine::Behaviour {
public:
    void SetValue(int value) { _label->SetText(std::to_string(value)); }

    static void Describe(engine::TypeBuilder<CoinContainer>& b) {
        b.Name("framework::CoinContainer").Field("_label", &CoinContainer::_label).Command("SetValue", &CoinContainer::SetValue);
    }

private:
    engine::Ref<engine::Text> _label;
};

}  // namespace framework
