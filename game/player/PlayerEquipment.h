// PlayerEquipment.h — the rig that holds the equipment; it scales in when the player is given control.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlayerEquipment final : public engine::Behaviour {
public:
    void Take();

    static void Describe(engine::TypeBuilder<PlayerEquipment>& b) {
        b.Name("game::PlayerEquipment").Field("_equipmentScale", &PlayerEquipment::_equipmentScale);
    }

private:
    glm::vec3 _equipmentScale{1.0f};
};

}  // namespace game
