/*
 * Tracks the enabled cameras of each runtime in a sorted list and turns a camera's settings into
 * the CameraView that the camera maths works on. OnEnable and OnDisable maintain the list, and the
 * static lookups read the one of the current runtime. Projections and conversions take a new
 * View() on each call, so they see the latest transform, settings and screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The enabled cameras of one runtime, kept in AllCameras order.
class CameraList final : public RuntimeModule {
public:
    explicit CameraList(Runtime&) {}

    void Add(Camera& c) {
        // Guards against a second entry, which would make AllCameras report the camera twice.
        if (std::find(_cameras.begin(), _cameras.end(), &c) == _cameras.end()) _cameras.push_back(&c);
        Sort();
    }
    void Remove(Camera& c) { std::erase(_cameras, &c); }
    // Needed after an insertion or a depth change; removal leaves the rest in order.
    void Sort() {
        std::stable_sort(_cameras.begin(), _cameras.end(), [](const Camera* a, const Camera* b) {
            if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
            return a->GetInstanceID() < b->GetInstanceID();  // ids grow with creation
        });
    }
    const std::vector<Camera*>& Cameras() const { return _cameras; }

private:
    std::vector<Camera*> _cameras;
};

// Null when no runtime is current; the lookups below then report no cameras.
CameraList* CurrentList() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? &rt->GetModule<CameraList>() : nullptr;
}

}  // namespace

// The list is sorted, so among several tagged cameras the one with the lowest depth wins.
Camera* Camera::Main() {
    CameraList* list = CurrentList();
    if (!list) return nullptr;
    for (Camera* c : list->Cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Returns a copy, so enabling or disabling cameras while looping over it does not disturb the
// loop.
std::vector<Camera*> Camera::AllCameras() {
    CameraList* list = CurrentList();
    return list ? list->Cameras() : std::vector<Camera*>{};
}

int Camera::AllCamerasCount() {
    CameraList* list = CurrentList();
    return list ? static_cast<int>(list->Cameras().size()) : 0;
}

void Camera::OnEnable() { GetRuntime().GetModule<CameraList>().Add(*this); }

void Camera::OnDisable() {
    // FindModule may return null, and then there is no list to leave.
    if (auto* list = GetRuntime().FindModule<CameraList>()) list->Remove(*this);
}

void Camera::SetDepth(float depth) {
    _depth = depth;
    // A disabled camera is not in the list; Add sorts it by its new depth when it is enabled.
    if (IsActiveAndEnabled())
        if (auto* list = GetRuntime().FindModule<CameraList>()) list->Sort();
}

// A snapshot: later changes to the camera do not reach a view already taken.
CameraView Camera::View() const {
    CameraView v;
    const Transform& t = GetTransform();
    v.position = t.Position();
    v.rotation = t.Rotation();
    v.params.orthographic = _orthographic;
    v.params.fieldOfView = _fieldOfView;
    v.params.orthographicSize = _orthographicSize;
    v.params.nearClip = _nearClipPlane;
    v.params.farClip = _farClipPlane;
    v.params.viewportRect = _rect;
    const ScreenState& s = GetRuntime().GetScreen();
    v.screenSize = {static_cast<float>(s.width), static_cast<float>(s.height)};
    return v;
}

// The engine:: prefix is required, as the plain name would find the member function instead.
glm::vec4 Camera::PixelRect() const { return engine::PixelRect(View()); }
// The cast drops the fraction, so a width of 959.5 becomes 959.
int Camera::PixelWidth() const { return static_cast<int>(PixelRect().z); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().w); }
float Camera::Aspect() const { return engine::Aspect(View()); }
glm::mat4 Camera::ProjectionMatrix() const { return engine::ProjectionMatrix(View()); }
glm::mat4 Camera::WorldToCameraMatrix() const { return engine::ViewMatrix(View()); }

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 p) const { return engine::WorldToScreenPoint(View(), p); }
glm::vec3 Camera::WorldToViewportPoint(glm::vec3 p) const { return engine::WorldToViewportPoint(View(), p); }
glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 p) const { return engine::ViewportToWorldPoint(View(), p); }
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 p) const { return engine::ScreenToWorldPoint(View(), p); }
glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 p) const { return engine::ScreenToViewportPoint(View(), p); }
glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 p) const { return engine::ViewportToScreenPoint(View(), p); }
Ray Camera::ScreenPointToRay(glm::vec3 p) const { return engine::ScreenPointToRay(View(), p); }
Ray Camera::ViewportPointToRay(glm::vec3 p) const { return engine::ViewportPointToRay(View(), p); }

}  // namespace engine
