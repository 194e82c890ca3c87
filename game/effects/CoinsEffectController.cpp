/*
 * Turns a killed alien into a stream of coins and pays the reward as they land. Start collects the
 * pooled coins and works out the share of each, and the camera event supplies the position of the
 * counter's icon. RunEffect then starts a chain of RunCoin coroutines, each of which launches one
 * coin and starts the next after a pause. When a coin's opening spin ends, Fly takes it to the
 * icon, credits its share and hides it, ready to be used again.
 */
#include "game/effects/CoinsEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/di/Injection.h"
#include "engine/tween/TransformTweens.h"
#include "game/entities/Alien.h"
#include "game/entities/helpers/CameraInitializer.h"
#include "game/modules/CurrencyManager.h"
#include "game/ui/CoinsCounter.h"

namespace game {

namespace {

constexpr const char* kPlacement = "coins_for_alien";

}  // namespace

// Both events are static and outlive this object, so what is added here has to be removed in
// OnDestroy, or a later raise would call into a destroyed controller.
void CoinsEffectController::Awake() {
    Alien::OnAlienKilled.Add(this, &CoinsEffectController::RunEffect);
    CameraInitializer::OnCameraInitialized.Add(this, &CoinsEffectController::InitializeCamera);
}

void CoinsEffectController::OnDestroy() {
    Alien::OnAlienKilled.Remove(this, &CoinsEffectController::RunEffect);
    CameraInitializer::OnCameraInitialized.Remove(this, &CoinsEffectController::InitializeCamera);
}

void CoinsEffectController::Start() {
    _coins.clear();
    const auto transforms = GetGameObject().GetComponentsInChildren<engine::Transform>();
    for (std::size_t i = 1; i < transforms.size(); ++i) {  // [0] is this object's own
        if (transforms[i]->CompareTag("Trail")) continue;
        _coins.emplace_back(transforms[i]);
    }
    for (const auto& coin : _coins) coin->GetGameObject().SetActive(false);
    // The cast keeps the division in floating point: a reward of 25 gives 2.5 per coin, and ten
    // arrivals add up to 25 again.
    if (const GameSettings* settings = _gameSettings.Get())
        _coinsPerFX = settings->coinsRewardForZapping() / static_cast<float>(_useCoinsAtOnce);

    // A camera announced before this effect woke (one of an earlier scene) went unheard.
    if (!_cameraInitialized)
        if (engine::Camera* camera = engine::Camera::Main()) InitializeCamera(camera);
}

void CoinsEffectController::InitializeCamera(engine::Camera* camera) {
    engine::Debug::Log("<color=blue>InitializeCamera</color>");
    if (!camera) return;
    _cameraInitialized = true;
    if (auto* canvas = _canvas.Get()) canvas->SetWorldCamera(camera);
    if (const CoinsCounter* counter = _coinsCounter.Get()) {
        const glm::vec3 icon = counter->GetViewportCoinIconPosition(*camera);
        // The icon is stored in viewport units and turned into pixels only in Fly, so the flight
        // uses the screen size of that moment.
        _coinPosition = {icon.x, icon.y, _offsetZ};
    }
}

// Viewport coordinates run from 0 to 1 with the centre at 0.5. On a 1920 x 1080 screen, (0.75,
// 0.5) becomes (1440 - 960, 540 - 540) = (480, 0). The incoming z is ignored.
glm::vec3 CoinsEffectController::ViewportToScreen(glm::vec3 viewPortEnemyPos, float offsetZ) {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    return {viewPortEnemyPos.x * width - width / 2, viewPortEnemyPos.y * height - height / 2, offsetZ};
}

glm::vec3 CoinsEffectController::GetScatterPosition(glm::vec3 position) {
    position.x += engine::Random::Range(-1.0f, 1.0f);
    position.y += engine::Random::Range(-1.0f, 1.0f);
    return position;
}

void CoinsEffectController::RunEffect(engine::Transform& alien) {
    if (_coins.empty()) {
        // Nothing to fly: the reward goes to the wallet at once.
        if (const GameSettings* settings = _gameSettings.Get()) Credit(settings->coinsRewardForZapping());
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the coins start from the middle of the screen. The point is worked out
    // once and passed by value, so later coins don't need the alien any more.
    const glm::vec3 point =
        camera ? camera->WorldToViewportPoint(alien.Position()) : glm::vec3(0.5f, 0.5f, 0.0f);
    StartCoroutine(RunCoin(0, point));
}

engine::Coroutine CoinsEffectController::RunCoin(int index, glm::vec3 viewPortEnemyPos) {
    // `index` only counts the coins of this effect; the coin itself comes from _currentCoin, which
    // carries on between effects. With 15 coins the first alien uses 0 to 9 and the second 10 to
    // 14, then 0 to 4.
    engine::Transform& coin = *_coins[static_cast<std::size_t>(_currentCoin)];
    coin.GetGameObject().SetActive(true);
    coin.SetLocalPosition(ViewportToScreen(viewPortEnemyPos, _offsetZ));
    coin.SetLocalScale(glm::vec3(0.0f));

    engine::tween::Scale(coin, _coinsScale, 0.5f).WithEase(engine::tween::Ease::InBack);
    // The callbacks hold references and test them, because the controller or the coin may be
    // destroyed while a tween is still running.
    engine::Ref<CoinsEffectController> self(this);
    engine::Ref<engine::Transform> flying(&coin);
    // The end of this spin, after 0.8 + 0.4 = 1.2 s, starts the flight. The jump below takes 0.8
    // s, so it is over by then.
    engine::tween::LocalRotation(coin, glm::vec3(0, 1440, 90), _jumpTime + 0.4f,
                                 engine::tween::RotateMode::FullTurn)
        .OnComplete([self, flying] {
            if (self && flying) self->Fly(*flying);
        });

    const glm::vec3 toCentre = GetTransform().Position() - coin.Position();
    const float distance = glm::length(toCentre);
    // The guard avoids dividing by zero when the coin already sits at the centre; it then gets no
    // sideways push.
    const glm::vec3 direction = distance > 0.00001f ? toCentre / distance : glm::vec3(0.0f);
    engine::tween::Jump(coin, GetScatterPosition(coin.Position() + direction + glm::vec3(0, 1, 0)), 2.0f, 1,
                        0.8f)
        .WithEase(engine::tween::Ease::InOutQuart);

    // Advancing before the wait matters: a second alien killed within the 0.1 s pause would
    // otherwise start on the coin that has just been launched.
    _currentCoin = (_currentCoin + 1) % static_cast<int>(_coins.size());
    co_yield engine::WaitForSeconds{_delay};
    if (index + 1 < _useCoinsAtOnce) StartCoroutine(RunCoin(index + 1, viewPortEnemyPos));
}

void CoinsEffectController::Fly(engine::Transform& coin) {
    engine::tween::Tween spin =
        engine::tween::LocalRotation(coin, glm::vec3(0, 360, 90), 2.0f, engine::tween::RotateMode::FullTurn)
            .WithEase(engine::tween::Ease::Linear)
            .WithLoops(-1, engine::tween::LoopType::Restart);
    engine::tween::Scale(coin, 20.0f, 1.5f).WithEase(engine::tween::Ease::InSine);

    engine::Ref<CoinsEffectController> self(this);
    engine::Ref<engine::GameObject> object(&coin.GetGameObject());
    // The flight's end is the moment of payment. The first coin pays about 1.2 + 1.5 = 2.7 s after
    // the kill, and the tenth, launched 0.9 s later, at about 3.6 s.
    engine::tween::LocalPosition(coin, ViewportToScreen(_coinPosition, _offsetZ), 1.5f)
        .WithEase(engine::tween::Ease::InBack)
        .OnComplete([self, object, spin]() mutable {
            spin.Kill();  // the endless spin would otherwise outlive the coin's flight
            if (self) self->Credit(self->_coinsPerFX);
            if (object) object->SetActive(false);
        });
}

// Until Initialize has supplied the currency manager, amounts are dropped without an error.
void CoinsEffectController::Credit(float amount) {
    if (_currencyManager) _currencyManager->AddCoins(amount, kPlacement);
}

void CoinsEffectController::Describe(engine::TypeBuilder<CoinsEffectController>& b) {
    b.Name("game::CoinsEffectController")
        .Field("_gameSettings", &CoinsEffectController::_gameSettings)
        .Field("_coinsCounter", &CoinsEffectController::_coinsCounter)
        .Field("_canvas", &CoinsEffectController::_canvas)
        .Static<engine::di::InjectSig>(engine::di::kInjectName,
                                       engine::di::Method<&CoinsEffectController::Initialize>());
}

}  // namespace game
