// CameraMath.h — camera projection and the conversions between world, viewport and screen space.
//
// The camera looks along its local +z with +y up, in our left-handed world. Screen points are pixels
// from the bottom-left of the screen; viewport points run 0..1 across the camera's own rect. In both,
// z is the distance in front of the camera along its forward axis.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Geometry.h"

namespace engine {

struct CameraParams {
    bool orthographic = false;
    float fieldOfView = 60.0f;     // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as fractions of the screen
};

// Everything the conversions need about one camera in one frame.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    CameraParams params;
    glm::vec2 screenSize{1.0f};  // pixels
};

// OpenGL clip space (x, y, z in -1..1), eye space looking down -z.
glm::mat4 ProjectionMatrix(const CameraParams& params, float aspect);
// World to GL eye space: our +z forward becomes -z, which also flips handedness.
glm::mat4 ViewMatrix(glm::vec3 position, glm::quat rotation);

// The camera's rect in pixels (x, y, width, height), clipped to the screen.
glm::vec4 PixelRect(const CameraView& view);
// Width over height of the pixel rect; 1 when it is empty.
float Aspect(const CameraView& view);
glm::mat4 ProjectionMatrix(const CameraView& view);
glm::mat4 ViewMatrix(const CameraView& view);

glm::vec3 WorldToViewportPoint(const CameraView& view, glm::vec3 world);
glm::vec3 WorldToScreenPoint(const CameraView& view, glm::vec3 world);
glm::vec3 ViewportToWorldPoint(const CameraView& view, glm::vec3 viewport);
glm::vec3 ScreenToWorldPoint(const CameraView& view, glm::vec3 screen);
glm::vec3 ScreenToViewportPoint(const CameraView& view, glm::vec3 screen);
glm::vec3 ViewportToScreenPoint(const CameraView& view, glm::vec3 viewport);

// Ray from the near plane through the point (z is ignored). Perspective rays fan out from the camera
// position; orthographic rays all run along the camera's forward.
Ray ViewportPointToRay(const CameraView& view, glm::vec3 viewport);
Ray ScreenPointToRay(const CameraView& view, glm::vec3 screen);

}  // namespace engine
