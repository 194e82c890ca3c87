/*
 * Grows the rig to its authored scale over 0.7 s, easing both ends.
 */
#include "game/player/PlayerEquipment.h"

#include "engine/tween/TransformTweens.h"

namespace game {

void PlayerEquipment::Take() {
    engine::tween::Scale(GetTransform(), _equipmentScale, 0.7f).WithEase(engine::tween::Ease::InOutSine);
}

}  // namespace game
