// RightToLeft.h — demo: swings the object left and right, turning once it is 4 units from where it started.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace framework {

class RightToLeft final : public engine::Behaviour {
public:
    float speed = 1.0f;
    glm::vec3 direction{-1.0f, 0.0f, 0.0f};

    static void Describe(engine::TypeBuilder<RightToLeft>& b) {
        b.Name("framework::RightToLeft").Field("speed", &RightToLeft::speed);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 _cachedPosition{0.0f};
};

}  // namespace framework
