/*
 * Keeps the coin text and icon in step with the wallet through CurrencyManager's static events.
 * Awake subscribes and OnDestroy unsubscribes; between them a balance change rewrites the text and
 * bounces the icon, and a refusal runs the red effect. Initialize fills in the first balance,
 * since the events only report later changes. The tweens outlast the calls that start them, so
 * their callbacks hold Refs and check them before use.
 */
#include "game/ui/CoinsCounter.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/modules/CurrencyManager.h"
#include "game/ui/FloatToUiExtension.h"

namespace game {

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

}  // namespace

void CoinsCounter::Awake() {
    // Read before subscribing, so that no bounce triggered by the event can alter the scale first.
    if (auto* icon = _coinIcon.Get()) _iconRestScale = icon->LocalScale();
    CurrencyManager::OnCoinsChanging.Add(this, &CoinsCounter::UpdateCounter);
    CurrencyManager::OnNotEnoughCoins.Add(this, &CoinsCounter::RunRedEffect);
}

void CoinsCounter::OnDestroy() {
    CurrencyManager::OnCoinsChanging.Remove(this, &CoinsCounter::UpdateCounter);
    CurrencyManager::OnNotEnoughCoins.Remove(this, &CoinsCounter::RunRedEffect);
}

void CoinsCounter::Initialize(CurrencyManager& currencyManager) {
    _currencyManager = &currencyManager;
    if (auto* text = _coinsText.Get())
        text->SetText(
            FloatToUiExtension::ToUiFormat(static_cast<float>(currencyManager.GetUpdatedCoinsValue())));
}

void CoinsCounter::UpdateCounter(int amount) {
    if (auto* text = _coinsText.Get())
        text->SetText(FloatToUiExtension::ToUiFormat(static_cast<float>(amount)));
    Bounce();
}

void CoinsCounter::Bounce() {
    engine::Transform* icon = _coinIcon.Get();
    if (!icon) return;
    // From the rest scale, not the current one: bounces that overlap (a stream of coins) all settle back
    // at rest instead of freezing the icon half-grown.
    engine::Ref<engine::Transform> target(icon);
    const glm::vec3 rest = _iconRestScale;
    // Two yoyo loops of 0.05 s go up and back down: an icon resting at scale 2 peaks at 2.4 and is
    // at 2 again after 0.1 s.
    engine::tween::Value<float>(1.0f, 1.2f, 0.05f,
                                [target, rest](float factor) {
                                    // The icon may be destroyed while the bounce is still running.
                                    if (target) target->SetLocalScale(rest * factor);
                                })
        .WithTarget(*icon)
        .WithEase(engine::tween::Ease::InOutSine)
        .WithLoops(2, engine::tween::LoopType::Yoyo);
}

void CoinsCounter::RunRedEffect() {
    engine::Text* text = _coinsText.Get();
    if (!text) return;
    engine::Transform& transform = text->GetTransform();
    const float duration = _redEffectDuration;
    // Scale, tilt and colour run side by side for the same duration, so the colour tween's
    // completion alone can start the way back for all three.
    engine::tween::Scale(transform, 1.15f, duration);
    engine::tween::LocalRotation(transform, glm::vec3(0, 0, -8), duration);
    engine::Ref<engine::Text> label(text);
    engine::tween::Color(*text, kRed, duration).OnComplete([label, duration] {
        engine::Text* live = label.Get();
        if (!live) return;
        // The way back goes to fixed values, not remembered ones: the label must rest at scale 1,
        // unrotated and white, or a flash would leave it changed. With the default 0.08 s, out and
        // back take 0.16 s.
        engine::tween::Scale(live->GetTransform(), 1.0f, duration);
        engine::tween::LocalRotation(live->GetTransform(), glm::vec3(0.0f), duration);
        engine::tween::Color(*live, kWhite, duration);
    });
}

glm::vec3 CoinsCounter::GetViewportCoinIconPosition(const engine::Camera& camera) const {
    const engine::Transform* icon = _coinIcon.Get();
    if (!icon) return glm::vec3(0.0f);
    engine::Canvas* canvas = icon->GetGameObject().GetComponentInParent<engine::Canvas>();
    // Without a canvas the icon's position is taken as screen coordinates already.
    if (!canvas) return camera.ScreenToViewportPoint(icon->Position());
    // The HUD may not have been laid out yet this early in the level; place it before reading.
    engine::Canvas& root = canvas->RootCanvas();
    // Layout runs on the root canvas, then the rect transforms are refreshed, so the position read
    // below is the final one.
    root.UpdateLayout();
    root.GetRectTransform().ForceUpdateRectTransforms();
    // Goes through screen space because the canvas's event camera and the target camera can
    // differ: the first projects the icon, the second turns that pixel into its own viewport
    // point.
    const glm::vec2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(root.EventCamera(), icon->Position());
    return camera.ScreenToViewportPoint(glm::vec3(screen, 0.0f));
}

void CoinsCounter::Describe(engine::TypeBuilder<CoinsCounter>& b) {
    b.Name("game::CoinsCounter")
        .Field("_coinIcon", &CoinsCounter::_coinIcon)
        .Field("_coinsText", &CoinsCounter::_coinsText)
        .Field("_redEffectDuration", &CoinsCounter::_redEffectDuration)
        .Static<engine::di::InjectSig>(engine::di::kInjectName,
                                       engine::di::Method<&CoinsCounter::Initialize>());
}

}  // namespace game
