// LevelDataSettings.h — the framework's level list: one LevelData (main scene, environment scene) per level.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "framework/level_module/SceneEnums.h"

namespace framework {

// Pairs a level's main scene with its environment scene and keeps the pairs in an authored list. A
// new entry starts at Bootstrap with a zero environment value, as EnvScenesEnum has no members.
struct LevelData {
    MainScenesEnum MainScene = MainScenesEnum::Bootstrap;
    EnvScenesEnum EvnScene{};

    // The registered string repeats the field's spelling, EvnScene; the two are separate texts.
    static void Describe(engine::TypeBuilder<LevelData>& b) {
        b.Name("framework::LevelData").Field("MainScene", &LevelData::MainScene).Field("EvnScene", &LevelData::EvnScene);
    }
};

class LevelDataSettings final : public engine::DataAsset {
public:
    std::vector<LevelData> LevelDatas;

    static void Describe(engine::TypeBuilder<LevelDataSettings>& b) {
        b.Name("framework::LevelDataSettings").Field("LevelDatas", &LevelDataSettings::LevelDatas);
    }
};

}  // namespace framework
