/*
 * Converts points between world space, viewport space (0 to 1 across the camera's rect) and screen
 * pixels, and builds the matching view and projection matrices and picking rays. Screen
 * conversions go through viewport space, and PixelRect supplies both their pixel mapping and the
 * aspect ratio, so the two agree. In all three spaces z carries the depth along the camera's
 * forward axis, which is +z in camera space.
 */
#include "engine/math/CameraMath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Half extents of the view at distance z (perspective) or anywhere (orthographic).
glm::vec2 HalfExtents(const CameraView& view, float z) {
    const float aspect = Aspect(view);
    const CameraParams& p = view.params;
    // With a 60 degree field of view at z = 10 this gives 10 * tan(30°), about 5.77. A negative z
    // gives negative extents.
    const float halfHeight =
        p.orthographic ? p.orthographicSize : z * std::tan(glm::radians(p.fieldOfView) * 0.5f);
    return {halfHeight * aspect, halfHeight};
}

float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

glm::mat4 ProjectionMatrix(const CameraParams& params, float aspect) {
    if (params.orthographic) {
        const float h = params.orthographicSize;
        return glm::orthoRH_NO(-h * aspect, h * aspect, -h, h, params.nearClip, params.farClip);
    }
    return glm::perspectiveRH_NO(glm::radians(params.fieldOfView), aspect, params.nearClip, params.farClip);
}

glm::mat4 ViewMatrix(glm::vec3 position, glm::quat rotation) {
    // The conjugate inverts only a unit quaternion, hence the normalize. glm::translate multiplies
    // on the right, so a point is moved by -position first and rotated afterwards.
    glm::mat4 worldToCamera = glm::mat4_cast(glm::conjugate(glm::normalize(rotation)));
    worldToCamera = glm::translate(worldToCamera, -position);
    // Camera space looks along +z, but the right-handed projections expect visible points at
    // negative z.
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    return flipZ * worldToCamera;
}

glm::vec4 PixelRect(const CameraView& view) {
    const glm::vec4 r = view.params.viewportRect;
    // Clamping edges, not the size, cuts off what lies outside: x = -0.25 with width 0.5 keeps 0
    // to 0.25, which is 200 pixels of an 800 pixel screen.
    const float x0 = std::clamp(r.x, 0.0f, 1.0f), x1 = std::clamp(r.x + r.z, 0.0f, 1.0f);
    const float y0 = std::clamp(r.y, 0.0f, 1.0f), y1 = std::clamp(r.y + r.w, 0.0f, 1.0f);
    // Edges in pixels first, so a rect reaching the screen edge keeps a whole-pixel width.
    const glm::vec2 s = view.screenSize;
    return {x0 * s.x, y0 * s.y, std::max(0.0f, x1 * s.x - x0 * s.x), std::max(0.0f, y1 * s.y - y0 * s.y)};
}

float Aspect(const CameraView& view) {
    const glm::vec4 r = PixelRect(view);
    // An empty rect falls back to 1, which avoids a division by zero.
    return (r.z > 0.0f && r.w > 0.0f) ? r.z / r.w : 1.0f;
}

glm::mat4 ProjectionMatrix(const CameraView& view) { return ProjectionMatrix(view.params, Aspect(view)); }

glm::mat4 ViewMatrix(const CameraView& view) { return ViewMatrix(view.position, view.rotation); }

glm::vec3 WorldToViewportPoint(const CameraView& view, glm::vec3 world) {
    const glm::vec3 local = glm::inverse(glm::normalize(view.rotation)) * (world - view.position);
    // Perspective divides by depth; a point on the camera plane has no projection and lands at 0.
    const glm::vec2 half = view.params.orthographic ? HalfExtents(view, 1.0f) : HalfExtents(view, local.z);
    // Maps -1..1 to 0..1, so a zero quotient becomes 0.5, the centre. Behind a perspective camera
    // x and y come out mirrored; the negative z tells such points apart.
    return {SafeDivide(local.x, half.x) * 0.5f + 0.5f, SafeDivide(local.y, half.y) * 0.5f + 0.5f, local.z};
}

glm::vec3 WorldToScreenPoint(const CameraView& view, glm::vec3 world) {
    return ViewportToScreenPoint(view, WorldToViewportPoint(view, world));
}

glm::vec3 ViewportToWorldPoint(const CameraView& view, glm::vec3 viewport) {
    const glm::vec2 half = HalfExtents(view, viewport.z);
    // Reverses the mapping in WorldToViewportPoint: x = 0.75 becomes half of half.x. In
    // perspective, z = 0 collapses every point onto the camera position.
    const glm::vec3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z);
    return view.position + glm::normalize(view.rotation) * local;
}

glm::vec3 ScreenToWorldPoint(const CameraView& view, glm::vec3 screen) {
    return ViewportToWorldPoint(view, ScreenToViewportPoint(view, screen));
}

glm::vec3 ScreenToViewportPoint(const CameraView& view, glm::vec3 screen) {
    const glm::vec4 r = PixelRect(view);
    return {SafeDivide(screen.x - r.x, r.z), SafeDivide(screen.y - r.y, r.w), screen.z};
}

glm::vec3 ViewportToScreenPoint(const CameraView& view, glm::vec3 viewport) {
    const glm::vec4 r = PixelRect(view);
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

Ray ViewportPointToRay(const CameraView& view, glm::vec3 viewport) {
    const glm::vec3 onNear = ViewportToWorldPoint(view, {viewport.x, viewport.y, view.params.nearClip});
    if (view.params.orthographic) {
        // Orthographic rays are parallel; only their origins differ.
        return Ray{onNear, glm::normalize(view.rotation) * glm::vec3(0.0f, 0.0f, 1.0f)};
    }
    // Through the point at unit depth rather than onNear, which coincides with the eye when near is 0.
    const glm::vec3 atUnit = ViewportToWorldPoint(view, {viewport.x, viewport.y, 1.0f});
    return Ray{onNear, glm::normalize(atUnit - view.position)};
}

Ray ScreenPointToRay(const CameraView& view, glm::vec3 screen) {
    return ViewportPointToRay(view, ScreenToViewportPoint(view, screen));
}

}  // namespace engine
