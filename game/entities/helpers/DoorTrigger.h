// DoorTrigger.h — a door the scenario opens and closes; it can also open itself when the player is given
// control.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class DoorTrigger final : public engine::Behaviour {
public:
    void OpenDoor() { _animator->Play("Base Layer.Activate", 0, 0.0f); }
    void CloseDoor() { _animator->Play("Base Layer.Close", 0, 0.0f); }

    static void Describe(engine::TypeBuilder<DoorTrigger>& b) {
        b.Name("game::DoorTrigger")
            .Field("_animator", &DoorTrigger::_animator)
            .Field("_openOnControlActivating", &DoorTrigger::_openOnControlActivating)
            .Command("OpenDoor", &DoorTrigger::OpenDoor)
            .Command("CloseDoor", &DoorTrigger::CloseDoor);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenOnTrigger(bool isOpen) {
        if (isOpen) OpenDoor();
    }

    engine::Ref<engine::Animator> _animator;
    bool _openOnControlActivating = false;
};

}  // namespace game
