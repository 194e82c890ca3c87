// AdsDisplayManager.h — where interstitials would be paced: it holds handlers for its two events while it
// lives, and they do nothing, since the game shows no interstitial.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AdsDisplayManager final : public engine::Behaviour {
public:
    static inline engine::Event<> OnInterShow{"AdsDisplayManager::OnInterShow"};
    // The main menu's store button, just before the store scene loads.
    static inline engine::Event<> OnStoreEnter{"AdsDisplayManager::OnStoreEnter"};

    static void Describe(engine::TypeBuilder<AdsDisplayManager>& b) {
        b.Name("game::AdsDisplayManager").Field("_interCooldown", &AdsDisplayManager::_interCooldown);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TryToShowInterOnStoreEnter();
    void StartInterCooldown();
    // Nothing starts it while no interstitial is shown.
    engine::Coroutine StartInterCooldownCo();

    float _interCooldown = 30.0f;  // seconds
    bool _isInterReadyToShow = true;
};

}  // namespace game
