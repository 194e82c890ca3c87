// GameSettings.h — the level rotation, the zap reward and how fast won levels open store items.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class GameSettings final : public engine::DataAsset {
public:
    // Level scenes in the rotation: "Level_1" to "Level_" + levelsCount.
    int levelsCount() const { return _levelsCount; }
    float coinsRewardForZapping() const { return _coinsRewardForZapping; }
    // Percent of item-opening progress per won level; the box, the last item, has its own step.
    float itemOpeningProgressPerLevel() const { return _itemOpeningProgressPerLevel; }
    float boxOpeningProgressPerLevel() const { return _boxOpeningProgressPerLevel; }

    static void Describe(engine::TypeBuilder<GameSettings>& b) {
        b.Name("game::GameSettings")
            .Field("_levelsCount", &GameSettings::_levelsCount)
            .Field("_coinsRewardForZapping", &GameSettings::_coinsRewardForZapping)
            .Field("_itemOpeningProgressPerLevel", &GameSettings::_itemOpeningProgressPerLevel)
            .Field("_boxOpeningProgressPerLevel", &GameSettings::_boxOpeningProgressPerLevel);
    }

private:
    int _levelsCount = 0;
    float _coinsRewardForZapping = 0.0f;
    float _itemOpeningProgressPerLevel = 20.0f;
    float _boxOpeningProgressPerLevel = 10.0f;
};

}  // namespace game
