// CameraViewport.h — draws a camera into a UI rectangle: every frame the camera's viewport becomes the
// rectangle's place on the screen, so a 3D preview seen by its own camera lands on its backdrop at any
// window size and follows the backdrop's animations. The camera clears or keeps what the UI drew there.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CameraViewport final : public Behaviour {
public:
    // The rectangle's bounds on the screen in pixels (x, y, width, height), clipped to the screen.
    static glm::vec4 ScreenRectOf(const RectTransform& rect);

    // Puts the camera's viewport on the rectangle now (done every frame).
    void Fit();

    static void Describe(TypeBuilder<CameraViewport>& b) {
        b.Name("engine::CameraViewport")
            .Field("_camera", &CameraViewport::_camera)
            .Field("_rectangle", &CameraViewport::_rectangle);
    }

protected:
    void LateUpdate() override { Fit(); }

private:
    Ref<Camera> _camera;
    Ref<RectTransform> _rectangle;
};

}  // namespace engine
