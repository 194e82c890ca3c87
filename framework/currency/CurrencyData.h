// CurrencyData.h — a coin amount, with where the coins of the change fly from and to.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

struct PositionData {
    engine::Ref<engine::Transform> fromTransform;
    engine::Ref<engine::Transform> toTransform;

    static void Describe(engine::TypeBuilder<PositionData>& b) {
        b.Name("framework::PositionData")
            .Field("fromTransform", &PositionData::fromTransform)
            .Field("toTransform", &PositionData::toTransform);
    }
};

struct CurrencyData {
    int Coins = 0;
    // Null for a change without an effect. Records are told apart by identity, not by their transforms.
    std::shared_ptr<const framework::PositionData> PositionData;

    bool operator==(const CurrencyData& other) const {
        return Coins == other.Coins && PositionData == other.PositionData;
    }

    static void Describe(engine::TypeBuilder<CurrencyData>& b) {
        b.Name("framework::CurrencyData").Field("Coins", &CurrencyData::Coins);
    }
};

}  // namespace framework
