// Ease.h — the easing functions of the tween library.
//
// An ease maps linear progress t (0..1) to eased progress; 0 maps to 0 and 1 to 1, and the Back eases
// overshoot in between. Tweens use kDefaultEase (OutQuad) unless told otherwise; sequences run linear.
#pragma once

namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

// The ease of a tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back eases pull past their ends (about 10%).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t; t outside 0..1 is clamped.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

const char* ToString(Ease ease);

}  // namespace engine::tween
