// ParticleFXData.h — what a screen's coin change shows: the effect and where its coins fly.
#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "framework/currency/CurrencyData.h"
#include "framework/fx/FxEnum.h"

namespace framework {

class ParticleFXData {
public:
    FxEnum FxId() const { return _fxId; }
    // One record per ParticleFXData, so repeated changes through it carry the same positions.
    const std::shared_ptr<const PositionData>& Positions() const {
        if (!_shared) _shared = std::make_shared<const PositionData>(_positionData);
        return _shared;
    }

    static void Describe(engine::TypeBuilder<ParticleFXData>& b) {
        b.Name("framework::ParticleFXData")
            .Field("_positionData", &ParticleFXData::_positionData)
            .Field("_fxId", &ParticleFXData::_fxId);
    }

private:
    PositionData _positionData;
    FxEnum _fxId = FxEnum::None;
    mutable std::shared_ptr<const PositionData> _shared;
};

}  // namespace framework
