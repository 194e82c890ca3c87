/*
 * Waits out the delay in a coroutine, then deactivates the whole object, not just this component.
 */
#include "game/entities/helpers/ObjectDeactivator.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Coroutine ObjectDeactivator::DeactivateAfterDelay() {
    co_yield engine::WaitForSeconds{_deactivationDelay};
    GetGameObject().SetActive(false);
}

}  // namespace game
