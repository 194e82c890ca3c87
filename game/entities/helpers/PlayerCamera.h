// PlayerCamera.h — a camera hook the levels carry; it does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlayerCamera final : public engine::Behaviour {
public:
    void Initialize() {}
    void ChangeFOV(int /*fov*/) {}

    static void Describe(engine::TypeBuilder<PlayerCamera>& b) {
        b.Name("game::PlayerCamera")
            .Command("Initialize", &PlayerCamera::Initialize)
            .Command("ChangeFOV", &PlayerCamera::ChangeFOV);
    }
};

}  // namespace game
