/*
 * Turns the scaler's settings and a screen size into one positive scale factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(glm::vec2 screenSize) const {
    float scale = _scaleFactor;
    if (_uiScaleMode == CanvasScaleMode::ScaleWithScreenSize) {
        // Both sizes are raised to at least 1 per axis, so a zero size causes neither a division
        // by zero nor log2(0).
        const glm::vec2 reference = glm::max(_referenceResolution, glm::vec2(1.0f));
        const glm::vec2 ratio = glm::max(screenSize, glm::vec2(1.0f)) / reference;
        switch (_screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // Blending the logs keeps a wide and a tall screen symmetric around the reference.
                const float logWidth = std::log2(ratio.x);
                const float logHeight = std::log2(ratio.y);
                // 1600x600 against 800x600 with match 0.5: logs 1 and 0 blend to 0.5, a scale of
                // about 1.41.
                scale = std::exp2(logWidth + (logHeight - logWidth) * Clamp01(_matchWidthOrHeight));
                break;
            }
            case ScreenMatchMode::Expand:
                scale = std::min(ratio.x, ratio.y);
                break;
            case ScreenMatchMode::Shrink:
                scale = std::max(ratio.x, ratio.y);
                break;
        }
    }
    // A NaN fails the comparison too and becomes 1e-6.
    return scale > 1e-6f ? scale : 1e-6f;
}

}  // namespace engine
