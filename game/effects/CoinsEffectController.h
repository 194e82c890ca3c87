// CoinsEffectController.h — the coin flight: a zapped alien's reward pops out of it as ten coins, 0.1 s
// apart, that jump, spin and fly to the HUD's coin counter; each credits a tenth of the reward as it arrives.
// The coins are the objects placed under this one (trails left out), reused in turn.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameSettings.h"

namespace game {

class CoinsCounter;
class CurrencyManager;

class CoinsEffectController final : public engine::Behaviour {
public:
    // Method injection.
    void Initialize(CurrencyManager& currencyManager) { _currencyManager = &currencyManager; }

    // A viewport point as a position relative to the screen's centre, in pixels, at depth `offsetZ`.
    static glm::vec3 ViewportToScreen(glm::vec3 viewPortEnemyPos, float offsetZ);

    // The coin sprites, in the order they are used.
    const std::vector<engine::Ref<engine::Transform>>& Coins() const { return _coins; }

    static void Describe(engine::TypeBuilder<CoinsEffectController>& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeCamera(engine::Camera* camera);
    void RunEffect(engine::Transform& alien);
    engine::Coroutine RunCoin(int index, glm::vec3 viewPortEnemyPos);
    void Fly(engine::Transform& coin);
    void Credit(float amount);
    static glm::vec3 GetScatterPosition(glm::vec3 position);

    engine::Ref<GameSettings> _gameSettings;
    engine::Ref<CoinsCounter> _coinsCounter;
    engine::Ref<engine::Canvas> _canvas;
    static constexpr int _useCoinsAtOnce = 10;
    int _currentCoin = 0;
    static constexpr float _delay = 0.1f;
    static constexpr float _coinsScale = 45.0f;
    static constexpr float _jumpTime = 0.8f;
    static constexpr float _offsetZ = -1000.0f;
    float _coinsPerFX = 0.0f;
    glm::vec3 _coinPosition{0.0f};
    std::vector<engine::Ref<engine::Transform>> _coins;
    CurrencyManager* _currencyManager = nullptr;  // a module: lives for the process
    bool _cameraInitialized = false;
};

}  // namespace game
