// CurvedRoulette.h — a wheel whose arrow turns about a pivot over an arc of slots.
#pragma once

#include "framework/roulette/BaseRoulette.h"

namespace framework {

class CurvedRoulette final : public BaseRoulette {
public:
    static void Describe(engine::TypeBuilder<CurvedRoulette>& b) {
        b.Name("framework::CurvedRoulette")
            .Base<BaseRoulette>()
            .Field("_labelMarginFromLeftBorder", &CurvedRoulette::_labelMarginFromLeftBorder)
            .Field("angleWheelOffset", &CurvedRoulette::angleWheelOffset);
    }

protected:
    void InitArrow(int count) override {
        _arrow->Init(Arrow::Data(count, angleWheel, angleWheelOffset, arrowDuration, offsetYarrow));
    }

private:
    float _labelMarginFromLeftBorder = 0.0f;  // for laying out the labels by hand
    float angleWheelOffset = 0.0f;
};

}  // namespace framework
