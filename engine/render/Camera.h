// Camera.h — a view into the scene: projection, viewport rect, clear settings, and the conversions between
// world, viewport and screen space (screen size from the runtime's screen).
//
// The runtime knows its enabled cameras on active objects: Main() is the first of them tagged
// "MainCamera", AllCameras() lists them by depth, then by creation.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/CameraMath.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
public:
    static Camera* Main();
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool o) { _orthographic = o; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float d) { _nearClipPlane = d; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float d) { _farClipPlane = d; }
    // x, y, width, height as fractions of the screen.
    glm::vec4 Rect() const { return _rect; }
    void SetRect(glm::vec4 rect) { _rect = rect; }
    float Depth() const { return _depth; }
    void SetDepth(float depth);
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    glm::vec4 BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(glm::vec4 c) { _backgroundColor = c; }
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    // The rect in pixels (x, y, width, height) and its aspect.
    glm::vec4 PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Everything the conversions need this frame: pose, projection and screen size.
    CameraView View() const;
    glm::mat4 ProjectionMatrix() const;   // OpenGL clip space
    glm::mat4 WorldToCameraMatrix() const;  // world to GL eye space (looking down -z)

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec3 screen) const;
    Ray ViewportPointToRay(glm::vec3 viewport) const;

    static void Describe(TypeBuilder<Camera>& b) {
        b.Name("engine::Camera")
            .Field("_orthographic", &Camera::_orthographic)
            .Field("_fieldOfView", &Camera::_fieldOfView)
            .Field("_orthographicSize", &Camera::_orthographicSize)
            .Field("_nearClipPlane", &Camera::_nearClipPlane)
            .Field("_farClipPlane", &Camera::_farClipPlane)
            .Field("_rect", &Camera::_rect)
            .Field("_depth", &Camera::_depth)
            .Field("_clearFlags", &Camera::_clearFlags)
            .Field("_backgroundColor", &Camera::_backgroundColor)
            .Field("_cullingMask", &Camera::_cullingMask);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _orthographic = false;
    float _fieldOfView = 60.0f;  // vertical, degrees
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    glm::vec4 _rect{0.0f, 0.0f, 1.0f, 1.0f};
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    glm::vec4 _backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    int _cullingMask = ~0;
};

}  // namespace engine
