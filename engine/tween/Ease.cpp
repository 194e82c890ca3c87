/*
 * Maps each easing curve to its enumerator's name, returned as a string literal that callers need
 * not free.
 */
#include "engine/tween/Ease.h"

namespace engine::tween {

const char* ToString(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
    }
    // Reached only when the Ease holds a value outside its enumerators, such as one cast from an
    // integer; the caller still gets a printable string.
    return "?";
}

}  // namespace engine::tween
