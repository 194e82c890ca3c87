// ScaleAnimation.h — pops an object in (a scale tween to its authored size) and hides it at once. It starts
// hidden. Hide() stops no show that is still playing.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace framework {

class ScaleAnimation final : public engine::Behaviour {
public:
    void Show();
    void Hide();

    static void Describe(engine::TypeBuilder<ScaleAnimation>& b) {
        b.Name("framework::ScaleAnimation")
            .Field("_ease", &ScaleAnimation::_ease)
            .Field("_duration", &ScaleAnimation::_duration)
            .Field("_delay", &ScaleAnimation::_delay)
            .Command("Show", &ScaleAnimation::Show)
            .Command("Hide", &ScaleAnimation::Hide);
    }

protected:
    void Awake() override;

private:
    engine::tween::Ease _ease = engine::tween::Ease::OutBack;
    float _duration = 0.0f;
    float _delay = 0.0f;
    glm::vec3 _startSize{1.0f};
};

}  // namespace framework
