// Ease.h — the easing functions of the tween library.
//
// An ease maps linear progress t (0..1) to eased progress; 0 maps to 0 and 1 to 1, and the Back eases
// overshoot in between. Tweens use kDefaultEase (OutQuad) unless told otherwise; sequences run linear.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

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

// Eased progress for linear progress t; t outside 0..1 is clamped. Inline: every tween step runs one.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

const char* ToString(Ease ease);

namespace easing {

inline float Pow(float v, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= v;
    return r;
}

// The In/Out/InOut family of one power curve.
inline float InPow(float t, int n) { return Pow(t, n); }
inline float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
inline float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * Pow(2.0f * t, n) : 1.0f - 0.5f * Pow(2.0f - 2.0f * t, n);
}

inline float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

}  // namespace easing

inline float EvaluateEase(Ease ease, float t, float overshoot) {
    using namespace easing;
    constexpr float kPi = std::numbers::pi_v<float>;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return 1.0f - InBack(1.0f - t, overshoot);
        case Ease::InOutBack: {
            // Each half gets the larger overshoot that makes the whole curve pull back as far as InBack.
            const float s = overshoot * 1.525f;
            return t < 0.5f ? 0.5f * InBack(2.0f * t, s) : 1.0f - 0.5f * InBack(2.0f - 2.0f * t, s);
        }
    }
    return t;
}

}  // namespace engine::tween
