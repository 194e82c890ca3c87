// RectTransformUtility.h — conversions between screen points and UI rectangles. A null camera means a
// screen-space overlay canvas, where world units are screen pixels.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // Screen pixels (origin bottom-left) of a world point.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
    // Where the point lands on the rectangle's plane; false when it cannot land there (edge-on, behind).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& local);
    // The screen pixel under the centre of the rectangle, converted with its canvas's event camera.
    static glm::vec2 ScreenCenterOf(const RectTransform& rect);
};

}  // namespace engine
