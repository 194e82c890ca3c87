// CoinsCounter.h — the HUD's coin display: the wallet's balance in short form, an icon that bounces on every
// change (and that flying coins aim at), and a red flash when a purchase is refused.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace game {

class CurrencyManager;

class CoinsCounter final : public engine::Behaviour {
public:
    // Method injection: shows the stored balance.
    void Initialize(CurrencyManager& currencyManager);

    // The icon's screen position as a viewport point of `camera`: where flying coins go.
    glm::vec3 GetViewportCoinIconPosition(const engine::Camera& camera) const;

    static void Describe(engine::TypeBuilder<CoinsCounter>& b);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateCounter(int amount);
    void RunRedEffect();
    void Bounce();

    engine::Ref<engine::Transform> _coinIcon;
    engine::Ref<engine::Text> _coinsText;
    float _redEffectDuration = 0.08f;
    CurrencyManager* _currencyManager = nullptr;  // a module: lives for the process
    glm::vec3 _iconRestScale{1.0f};
};

}  // namespace game
