// CanvasScalerCustom.h — decides once, on its first frame, whether its canvas scales by height (large,
// squarish screens: a ratio under 2 and a diagonal over 6.5 inches) or by width (everything else).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"

namespace framework {

class CanvasScalerCustom final : public engine::Behaviour {
public:
    // The match for a screen: 1 (height) or 0 (width). A screen that reports a side or its dots per inch as
    // 0 scales by width.
    static float MatchFor(int width, int height, float dpi);
    // The current screen's diagonal; 0 when the screen does not report its dots per inch. Logged.
    static float DeviceDiagonalSizeInInches();

    static void Describe(engine::TypeBuilder<CanvasScalerCustom>& b) { b.Name("framework::CanvasScalerCustom"); }

protected:
    void Awake() override { _canvasScaler = GetComponent<engine::CanvasScaler>(); }
    void Start() override;

private:
    static float DiagonalInches(int width, int height, float dpi);

    engine::Ref<engine::CanvasScaler> _canvasScaler;
};

}  // namespace framework
