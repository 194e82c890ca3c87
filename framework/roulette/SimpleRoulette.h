// SimpleRoulette.h — a wheel whose arrow slides along a straight row of slots.
#pragma once

#include <glm/glm.hpp>

#include "framework/roulette/BaseRoulette.h"

namespace framework {

class SimpleRoulette final : public BaseRoulette {
public:
    static void Describe(engine::TypeBuilder<SimpleRoulette>& b) {
        b.Name("framework::SimpleRoulette")
            .Base<BaseRoulette>()
            .Field("_rectSize", &SimpleRoulette::_rectSize)
            .Field("_marginBorders", &SimpleRoulette::_marginBorders);
    }

protected:
    void InitArrow(int count) override {
        _arrow->Init(Arrow::Data(count, arrowDuration, offsetYarrow, _rectSize, _marginBorders));
    }

private:
    glm::vec2 _rectSize{0.0f};
    float _marginBorders = 0.0f;
};

}  // namespace framework
