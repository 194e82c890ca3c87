// UiGeometry.h — where a screen point lands on a UI rectangle, for a screen-space overlay (world units are
// screen pixels, the view looks along +z) or through a camera.
#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/math/CameraMath.h"

namespace engine {

class Camera;

// The view a canvas converts with; none for an overlay (or no camera).
std::optional<CameraView> UiCameraView(const Camera* camera);

struct RectHit {
    glm::vec2 fraction{0.0f};  // 0..1 across (left to right) and up (bottom to top) the rectangle
    glm::vec3 world{0.0f};
    float distance = 0.0f;     // from the camera (depth for an orthographic one); 0 for an overlay
};

// The rectangle is the parallelogram origin + a*u + b*v (world corners 0, 3 and 1). A point outside it,
// an edge-on rectangle or one behind the camera gives nothing.
std::optional<RectHit> HitRectangle(glm::vec3 origin, glm::vec3 u, glm::vec3 v, glm::vec2 screenPoint,
                                    const CameraView* view);
inline std::optional<RectHit> HitRectangle(const std::array<glm::vec3, 4>& corners, glm::vec2 screenPoint,
                                           const CameraView* view) {
    return HitRectangle(corners[0], corners[3] - corners[0], corners[1] - corners[0], screenPoint, view);
}

// Like HitRectangle without the bounds test: where on the rectangle's plane the point lands.
std::optional<RectHit> ProjectOntoRectangle(glm::vec3 origin, glm::vec3 u, glm::vec3 v, glm::vec2 screenPoint,
                                            const CameraView* view);

}  // namespace engine
