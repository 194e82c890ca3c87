/*
 * Subscribes the door to the control toggle only if its flag is set; OnDestroy unsubscribes in
 * either case.
 */
#include "game/entities/helpers/DoorTrigger.h"

#include "game/player/PlayerManager.h"

namespace game {

void DoorTrigger::Awake() {
    if (_openOnControlActivating) PlayerManager::OnControlToggle.Add(this, &DoorTrigger::OpenOnTrigger);
}

void DoorTrigger::OnDestroy() { PlayerManager::OnControlToggle.Remove(this, &DoorTrigger::OpenOnTrigger); }

}  // namespace game
