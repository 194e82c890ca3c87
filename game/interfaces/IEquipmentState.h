// IEquipmentState.h — one way of holding the player's equipment (scanner in hand, blaster in hand).
#pragma once

namespace game {

class IEquipmentState {
public:
    virtual ~IEquipmentState() = default;
    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;       // every frame while the player has control
    virtual void FixedUpdateState() = 0;  // every physics step while a finger is held
    virtual void ExitState() = 0;
};

}  // namespace game
