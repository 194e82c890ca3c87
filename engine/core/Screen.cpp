/*
 * Forwards the static screen calls to the ScreenState of the current runtime, so switching
 * runtimes switches the screen as well.
 */
#include "engine/core/Screen.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
ScreenState& S() { return Runtime::Current().GetScreen(); }
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
glm::vec4 Screen::SafeArea() {
    auto& s = S();
    // An area without positive width and height falls back to the full screen: the defaults give
    // {0, 0, 1080, 1920}.
    if (s.safeArea.z <= 0 || s.safeArea.w <= 0) return {0, 0, s.width, s.height};
    return s.safeArea;
}
void Screen::Set(int width, int height, float dpi) {
    auto& s = S();
    // Sizes below 1 become 1, so a minimised window reporting 0 cannot leave a zero divisor for
    // aspect ratios.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.dpi = dpi;
}
void Screen::SetSafeArea(glm::vec4 area) { S().safeArea = area; }

}  // namespace engine
