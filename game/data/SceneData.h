// SceneData.h — an empty data asset that only the screen state manager names.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SceneData final : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<SceneData>& b) { b.Name("game::SceneData"); }
};

}  // namespace game
