/*
 * Turns the screen's pixel size and density into a width-or-height match for the canvas scaler.
 * Start logs the diagonal, then applies MatchFor, which works from its arguments alone.
 */
#include "framework/utils/CanvasScalerCustom.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace framework {

namespace {

// The shortest text that reads back as the same float ("9.7", "6.5").
std::string Shortest(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the pointer range.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

float CanvasScalerCustom::DiagonalInches(int width, int height, float dpi) {
    // A diagonal of 0 fails the 6.5 inch test in MatchFor, which then picks width.
    if (dpi <= 0.0f) return 0.0f;
    float w = static_cast<float>(width) / dpi;
    float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

float CanvasScalerCustom::DeviceDiagonalSizeInInches() {
    float inches = DiagonalInches(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
    engine::Debug::Log("Getting device inches: " + Shortest(inches));
    return inches;
}

float CanvasScalerCustom::MatchFor(int width, int height, float dpi) {
    int longSide = std::max(width, height);
    int shortSide = std::min(width, height);
    // Keeps the integer division below from dividing by zero.
    if (shortSide <= 0) return 0.0f;
    // Truncation does not alter the test against 2. For example, 2048 x 1536 at 264 dpi gives
    // ratio 1 and about 9.7 inches, so the match is 1; 2400 x 1080 gives 2, so it is 0.
    int ratio = longSide / shortSide;
    return ratio < 2 && DiagonalInches(width, height, dpi) > 6.5f ? 1.0f : 0.0f;
}

void CanvasScalerCustom::Start() {
    engine::CanvasScaler* scaler = _canvasScaler.Get();
    if (!scaler) {
        engine::Debug::LogError("CanvasScalerCustom on '" + GetGameObject().Name() + "' has no CanvasScaler");
        return;
    }
    // Called for its log line; MatchFor computes the diagonal again.
    DeviceDiagonalSizeInInches();
    scaler->SetMatchWidthOrHeight(MatchFor(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi()));
}

}  // namespace framework
