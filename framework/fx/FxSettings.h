// FxSettings.h — one template per effect kind, in FxEnum order from its first member after None, and how
// many instances of each the effect manager makes at start.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

struct FxData {
    engine::Ref<engine::Template> fxTemplate;  // authored as "template"; its root carries the Particle
    int pooledByDefaultCount = 0;

    static void Describe(engine::TypeBuilder<FxData>& b) {
        b.Name("framework::FxData")
            .Field("template", &FxData::fxTemplate)
            .Field("pooledByDefaultCount", &FxData::pooledByDefaultCount);
    }
};

class FxSettings final : public engine::DataAsset {
public:
    std::vector<FxData> fxDatas;

    static void Describe(engine::TypeBuilder<FxSettings>& b) {
        b.Name("framework::FxSettings").Field("fxDatas", &FxSettings::fxDatas);
    }
};

}  // namespace framework
