// RotateSample.h — turns its object about its own vertical axis, 20 degrees a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

class RotateSample final : public engine::Behaviour {
public:
    static constexpr float DegreesPerSecond = 20.0f;

    static void Describe(engine::TypeBuilder<RotateSample>& b) { b.Name("framework::RotateSample"); }

protected:
    void Update() override { GetTransform().Rotate({0.0f, DegreesPerSecond * engine::Time::DeltaTime(), 0.0f}); }
};

}  // namespace framework
