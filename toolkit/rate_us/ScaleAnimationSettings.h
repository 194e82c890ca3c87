// ScaleAnimationSettings.h — one scale tween of a rate-us star, as authored (Loops is kept but every star tween
// runs once).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace toolkit {

struct ScaleAnimationSettings {
    float Duration = 0.2f;
    float Delay = 0.0f;
    glm::vec3 Scale{1.1f, 1.1f, 1.1f};
    engine::tween::Ease Ease = engine::tween::Ease::InOutQuad;
    int Loops = 1;

    static void Describe(engine::TypeBuilder<ScaleAnimationSettings>& b) {
        b.Name("toolkit::ScaleAnimationSettings")
            .Field("Duration", &ScaleAnimationSettings::Duration)
            .Field("Delay", &ScaleAnimationSettings::Delay)
            .Field("Scale", &ScaleAnimationSettings::Scale)
            .Field("Ease", &ScaleAnimationSettings::Ease)
            .Field("Loops", &ScaleAnimationSettings::Loops);
    }
};

}  // namespace toolkit
