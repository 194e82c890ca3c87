/*
 * Fits a camera's viewport to a UI rectangle. Fit brings the root canvas's layout up to date,
 * takes the rectangle's clipped pixel bounds from ScreenRectOf and divides them by the screen
 * size. It also drives the camera's enabled flag, so a camera switched off elsewhere comes back
 * while the rectangle is visible.
 */
#include "engine/ui/CameraViewport.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

glm::vec4 CameraViewport::ScreenRectOf(const RectTransform& rect) {
    const Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->RootCanvas().EventCamera() : nullptr;
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    // Start inverted, so the first corner replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Clamping both ends gives an off-screen rectangle zero size: on an 800 pixel wide screen, 900
    // to 1000 becomes 800 to 800.
    lo = glm::clamp(lo, glm::vec2(0.0f), screen);
    hi = glm::clamp(hi, glm::vec2(0.0f), screen);
    return {lo, hi - lo};
}

void CameraViewport::Fit() {
    Camera* camera = _camera.Get();
    RectTransform* rectangle = _rectangle.Get();
    if (!camera || !rectangle) return;
    // The corners depend on the root's layout, so that comes first.
    if (const Canvas* canvas = rectangle->GetGameObject().GetComponentInParent<Canvas>())
        const_cast<Canvas&>(canvas->RootCanvas()).UpdateLayout();
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    if (screen.x < 1.0f || screen.y < 1.0f) return;
    const glm::vec4 pixels = ScreenRectOf(*rectangle);
    camera->SetRect({pixels.x / screen.x, pixels.y / screen.y, pixels.z / screen.x, pixels.w / screen.y});
    // A rectangle scaled to nothing (or off the screen) shows nothing rather than the whole view.
    const bool visible = pixels.z >= 1.0f && pixels.w >= 1.0f;
    if (camera->IsEnabled() != visible) camera->SetEnabled(visible);
}

}  // namespace engine
