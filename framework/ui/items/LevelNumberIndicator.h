// LevelNumberIndicator.h — shows a zero-based level index as the one-based level number.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Variable.h"
#include "engine/ui/Text.h"

namespace framework {

// Keeps a text label in step with an integer variable. Start subscribes Show to the variable and
// then calls it once by hand, so the label is right before any change is raised; later changes
// arrive through the same method until OnDestroy takes the subscription back.
class LevelNumberIndicator final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LevelNumberIndicator>& b) {
        b.Name("framework::LevelNumberIndicator")
            .Field("_levelNumber", &LevelNumberIndicator::_levelNumber)
            .Field("_levelVariable", &LevelNumberIndicator::_levelVariable);
    }

protected:
    void Start() override {
        _levelVariable->OnValueChanged.Add(this, &LevelNumberIndicator::Show);
        Show(_levelVariable->Value());
    }
    void OnDestroy() override {
        // An indicator without a variable is destroyed quietly, whereas Start needs both
        // references to be set.
        if (engine::IntVariable* variable = _levelVariable.Get()) variable->OnValueChanged.Remove(this, &LevelNumberIndicator::Show);
    }

private:
    void Show(int levelIndex) { _levelNumber->SetText(std::to_string(levelIndex + 1)); }

    engine::Ref<engine::Text> _levelNumber;
    engine::Ref<engine::IntVariable> _levelVariable;
};

}  // namespace framework
