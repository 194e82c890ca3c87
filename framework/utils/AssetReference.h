// AssetReference.h — serialisable handles for keyed loads: one asset by its key (its path under keyed/), or a
// label. The keyed loader has no labels of its own, so a label is looked up as a key.
#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"

namespace framework {

struct AssetReference {
    std::string AssetKey;

    bool RuntimeKeyIsValid() const { return !AssetKey.empty(); }

    static void Describe(engine::TypeBuilder<AssetReference>& b) {
        b.Name("framework::AssetReference").Field("AssetKey", &AssetReference::AssetKey);
    }
};

struct AssetLabelReference {
    std::string LabelString;

    static void Describe(engine::TypeBuilder<AssetLabelReference>& b) {
        b.Name("framework::AssetLabelReference").Field("LabelString", &AssetLabelReference::LabelString);
    }
};

}  // namespace framework
