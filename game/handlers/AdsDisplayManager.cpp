/*
 * Ties two handlers to static events for the component's lifetime; the events outlive it, so the
 * handlers must go with it.
 */
#include "game/handlers/AdsDisplayManager.h"

namespace game {

void AdsDisplayManager::Awake() {
    OnInterShow.Add(this, &AdsDisplayManager::StartInterCooldown);
    OnStoreEnter.Add(this, &AdsDisplayManager::TryToShowInterOnStoreEnter);
}

// Each Add in Awake needs its Remove here, with the same object and method.
void AdsDisplayManager::OnDestroy() {
    OnInterShow.Remove(this, &AdsDisplayManager::StartInterCooldown);
    OnStoreEnter.Remove(this, &AdsDisplayManager::TryToShowInterOnStoreEnter);
}

void AdsDisplayManager::TryToShowInterOnStoreEnter() {}

void AdsDisplayManager::StartInterCooldown() {}

engine::Coroutine AdsDisplayManager::StartInterCooldownCo() {
    _isInterReadyToShow = false;
    co_yield engine::WaitForSeconds{_interCooldown};
    _isInterReadyToShow = true;
}

}  // namespace game
