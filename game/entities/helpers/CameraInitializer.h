// CameraInitializer.h — announces the camera on its object when it is created; the coin effect takes it
// as the camera its coins start from.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace game {

class CameraInitializer final : public engine::Behaviour {
public:
    static inline engine::Event<engine::Camera*> OnCameraInitialized{"CameraInitializer::OnCameraInitialized"};

    static void Describe(engine::TypeBuilder<CameraInitializer>& b) { b.Name("game::CameraInitializer"); }

protected:
    void Awake() override {
        _camera = GetComponent<engine::Camera>();
        OnCameraInitialized.Raise(_camera.Get());
    }

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
