// StatisticNote.h — one row of the play-time overlay: a scene's name and the time spent in it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class StatisticNote final : public engine::Behaviour {
public:
    void SetName(std::string text) {
        if (auto* label = _noteNameText.Get()) label->SetText(std::move(text));
    }
    void SetValue(std::string text) {
        if (auto* label = _noteValueText.Get()) label->SetText(std::move(text));
    }

    static void Describe(engine::TypeBuilder<StatisticNote>& b) {
        b.Name("game::StatisticNote")
            .Field("_noteNameText", &StatisticNote::_noteNameText)
            .Field("_noteValueText", &StatisticNote::_noteValueText);
    }

private:
    engine::Ref<engine::Text> _noteNameText;
    engine::Ref<engine::Text> _noteValueText;
};

}  // namespace game
