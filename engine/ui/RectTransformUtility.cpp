/*
 * Converts between screen points and rectangles by taking the world corners and handing them, with
 * an optional camera view, to the shared geometry helpers. The local-point query builds on the
 * world-point one, and a missing view stands for an overlay.
 */
#include "engine/ui/RectTransformUtility.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    // On an overlay the conversion is just dropping z.
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    // Held in a named variable because the call below receives a pointer into it.
    const auto view = UiCameraView(camera);
    return HitRectangle(corners, screenPoint, view ? &*view : nullptr).has_value();
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& world) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    const auto view = UiCameraView(camera);
    const auto hit =
        ProjectOntoRectangle(corners[0], corners[3] - corners[0], corners[1] - corners[0], screenPoint, view ? &*view : nullptr);
    // On failure `world` is left untouched, so callers must check the result before using it.
    if (!hit) return false;
    world = hit->world;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    local = glm::vec2(rect.InverseTransformPoint(world));
    return true;
}

glm::vec2 RectTransformUtility::ScreenCenterOf(const RectTransform& rect) {
    // Comes before the corners are read, so the centre reflects the updated canvases. This makes
    // the call more than a plain query.
    Canvas::ForceUpdateCanvases();
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    // The midpoint of opposite corners is the centre whatever the pivot; the transform's own
    // position would be the pivot point.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>();
    return WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, centre);
}

}  // namespace engine
