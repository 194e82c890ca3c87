// Equipment.h — what the player holds: the scanner or the blaster. One is in the hand, the other rests in
// the inventory, a scene object the player taps to switch. Poses are local to the player's rig.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"
#include "game/modules/TutorialController.h"

namespace game {

class PlayerStateManager;

class Equipment : public engine::Behaviour {
public:
    // Into the hand.
    void Take() { MoveToStartPosition(); }
    // Into the inventory.
    void Remove() { PutToInventory(); }
    // Command: back to the in-hand position.
    virtual void PutDown();
    // A tap on the inventory switches to the other equipment (true); never while the tutorial blocks it.
    bool HandleInventorySelection(bool isTutorialBlocked = false);

    static void Describe(engine::TypeBuilder<Equipment>& b);

protected:
    virtual void PutToInventory() {}
    virtual void MoveToStartPosition();

    // Casts from the main camera through the pointer, unlimited, against `layerMask`.
    static bool RaycastPointer(int layerMask, engine::RaycastHit& hit);
    bool IsTutorialStage(TutorialController::TutorialStage stage) const;
    // Ends the moves still running on this transform, so a new move never fights an old one.
    void StopMoving();

    engine::Ref<engine::Transform> _inventory;
    int _inventoryLayer = 128;  // a layer mask: layer 7 alone
    // The in-hand pose (Euler degrees for the rotation).
    glm::vec3 _equipmentInitialPosition{0.0f};
    glm::vec3 _equipmentInitialRotation{0.0f};
    glm::vec3 _equipmentInitialScale{1.0f};
    // The pose in the inventory: an offset from the slot (halved, in the slot's rotation), Euler degrees, scale.
    glm::vec3 _positionRelativelyInventory{0.0f};
    glm::vec3 _rotationInInventory{0.0f};
    glm::vec3 _scaleInInventory{1.0f};
    engine::Ref<PlayerStateManager> _playerStateManager;
    TutorialController* _tutorialController = nullptr;  // the container's, for the whole run
    // Run when Equipment's own move into the hand has finished.
    engine::Event<> OnReadyToUse;

private:
    // Method injection.
    void Initialize(TutorialController& tutorialController) { _tutorialController = &tutorialController; }
};

}  // namespace game
