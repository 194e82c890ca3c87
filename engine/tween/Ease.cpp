#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Pow(float v, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= v;
    return r;
}

// The In/Out/InOut family of one power curve.
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
float InOutPow(float t, int n) {
    return t < 0.5f ? 0.5f * Pow(2.0f * t, n) : 1.0f - 0.5f * Pow(2.0f - 2.0f * t, n);
}

float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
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
    return "?";
}

}  // namespace engine::tween
