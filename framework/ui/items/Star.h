// Star.h — one star of a row: blank or filled, and the animation that fills it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace framework {

class Star final : public engine::Behaviour {
public:
    void SetBlank();
    void SetFilled();
    // The filled image keeps its colour, at alpha 0.
    void Fade();
    // A paused 0.6 s sequence: the filled image shows, shrinks from 1.5 to 1 and fades in while the star
    // turns to -30 degrees and back.
    engine::tween::Sequence GetFilledAnimation();

    static void Describe(engine::TypeBuilder<Star>& b) {
        b.Name("framework::Star").Field("_star", &Star::_star).Field("_blank", &Star::_blank);
    }

private:
    engine::Ref<engine::Image> _star;
    engine::Ref<engine::Image> _blank;
};

}  // namespace framework
