#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

std::optional<CameraView> UiCameraView(const Camera* camera) {
    if (!camera) return std::nullopt;
    return camera->View();
}

std::optional<RectHit> ProjectOntoRectangle(glm::vec3 origin, glm::vec3 u, glm::vec3 v, glm::vec2 screenPoint,
                                            const CameraView* view) {
    RectHit hit;
    if (!view) {
        // Looking along +z: solve p = origin + a*u + b*v in x and y.
        const float det = u.x * v.y - u.y * v.x;
        if (std::abs(det) < 1e-12f) return std::nullopt;
        const glm::vec2 w = screenPoint - glm::vec2(origin);
        hit.fraction = {(w.x * v.y - w.y * v.x) / det, (u.x * w.y - u.y * w.x) / det};
        hit.world = origin + u * hit.fraction.x + v * hit.fraction.y;
        hit.world.x = screenPoint.x;
        hit.world.y = screenPoint.y;
        return hit;
    }
    const Ray ray = ScreenPointToRay(*view, glm::vec3(screenPoint, 0.0f));
    const glm::vec3 n = glm::cross(u, v);
    const float nn = glm::dot(n, n);
    const float facing = glm::dot(n, ray.direction);
    if (nn < 1e-20f || std::abs(facing) < 1e-12f * std::sqrt(nn)) return std::nullopt;
    const float t = glm::dot(n, origin - ray.origin) / facing;
    if (t < 0.0f) return std::nullopt;
    hit.world = ray.GetPoint(t);
    // Rays start on the near plane; the distance is measured from the camera itself.
    hit.distance = view->params.orthographic
                       ? glm::dot(hit.world - view->position, view->rotation * glm::vec3(0.0f, 0.0f, 1.0f))
                       : glm::distance(hit.world, view->position);
    const glm::vec3 w = hit.world - origin;
    hit.fraction = {glm::dot(glm::cross(w, v), n) / nn, glm::dot(glm::cross(u, w), n) / nn};
    return hit;
}

std::optional<RectHit> HitRectangle(glm::vec3 origin, glm::vec3 u, glm::vec3 v, glm::vec2 screenPoint,
                                    const CameraView* view) {
    auto hit = ProjectOntoRectangle(origin, u, v, screenPoint, view);
    if (!hit) return std::nullopt;
    const glm::vec2 f = hit->fraction;
    // A little slack so a point on a shared edge is not lost to rounding.
    constexpr float kEps = 1e-5f;
    if (f.x < -kEps || f.x > 1.0f + kEps || f.y < -kEps || f.y > 1.0f + kEps) return std::nullopt;
    return hit;
}

}  // namespace engine
