// Tween.h — the handle of one tween (see TweenControls.h for the options and controls).
#pragma once

#include "engine/tween/TweenControls.h"

namespace engine::tween {

class Tween final : public TweenControls<Tween> {
public:
    Tween() = default;

    // The end value is an offset from the start value.
    Tween& Relative(bool relative = true);
    // Runs from the given value to the current one (taken when the tween starts).
    Tween& From(bool from = true);
    Tween& WithDuration(float seconds);

private:
    friend class TweenManager;
    using TweenControls::TweenControls;
};

}  // namespace engine::tween
