/*
 * Turns the angle between the player's view and the nearest alien into a stage number, broadcasts
 * it, and reacts to its own broadcast. UpdateIndicators measures and raises OnStageToggle;
 * ToggleStage, subscribed in Initialize, passes changes on to ToggleIndicatorMode, which swaps the
 * blinking lights. The event is static and outlives this object, so Dispose has to unsubscribe
 * before the object goes away. Initialize must come first, since UpdateIndicators returns early
 * without a camera, a scanner and an alien map.
 */
#include "game/player/ScannerIndicatorSystem.h"

#include "engine/physics/Collider.h"
#include "engine/tween/RenderTweens.h"
#include "game/entities/DamageableRegistry.h"
#include "game/extensions/WorldMath.h"
#include "game/modules/TutorialController.h"
#include "game/player/Scanner.h"

namespace game {

namespace {
constexpr float kLightFadeOutSeconds = 0.3f;
}  // namespace

void ScannerIndicatorSystem::Initialize(Scanner& scanner, engine::Transform* mainCameraTransform) {
    _scanner = &scanner;
    _scannerTransform = &scanner.GetTransform();
    _mainCameraTransform = mainCameraTransform;
    OnStageToggle.Add(this, &ScannerIndicatorSystem::ToggleStage);
    DamageableRegistry::WhenAlienDefeated.Add(this, &ScannerIndicatorSystem::UpdateAliensList);
    // Fetches the map now, as the subscription above refreshes it only on a defeat.
    UpdateAliensList(false);
}

void ScannerIndicatorSystem::SetLights(const std::vector<engine::Ref<engine::SpriteRenderer>>& leftLights,
                                       const std::vector<engine::Ref<engine::SpriteRenderer>>& rightLights) {
    _leftLights = leftLights;
    _rightLights = rightLights;
}

void ScannerIndicatorSystem::ActivateAlienSearchTutorial() {
    OnStageToggle.Add(this, &ScannerIndicatorSystem::TryToCompleteAlienSearchTutorial);
}

void ScannerIndicatorSystem::Dispose() {
    OnStageToggle.Remove(this, &ScannerIndicatorSystem::ToggleStage);
    OnStageToggle.Remove(this, &ScannerIndicatorSystem::TryToCompleteAlienSearchTutorial);
    DamageableRegistry::WhenAlienDefeated.Remove(this, &ScannerIndicatorSystem::UpdateAliensList);
}

// The map is the registry's own, so zapped and destroyed aliens drop out of it at once.
void ScannerIndicatorSystem::UpdateAliensList(bool /*destroy*/) { DamageableRegistry::TryGetAllAliens(_aliensFound); }

void ScannerIndicatorSystem::UpdateIndicators() {
    const engine::Transform* camera = _mainCameraTransform.Get();
    const engine::Transform* scanner = _scannerTransform.Get();
    if (!camera || !scanner || !_aliensFound) return;

    const glm::vec3 scannerPosition = scanner->Position();
    const glm::vec3 view = DirectionBetween(camera->Position(), scannerPosition + _shiftOfScannerScreenPosition);
    // An unsigned angle can't exceed 180 degrees, so any measured alien beats this start value;
    // with none, it fails every threshold below.
    float smallestAngle = FULL_ROTATION;
    for (const auto& alien : *_aliensFound) {
        const engine::Collider* collider = alien.collider.Get();
        if (!collider) continue;
        const glm::vec3 toAlien = collider->GetTransform().Position() + _shiftOfPredictedAlienPosition - scannerPosition;
        const float angle = UnsignedAngle(view, toAlien);
        if (angle < smallestAngle) smallestAngle = angle;
    }

    // The thresholds must ascend because the first match wins: 14 degrees fails 10, passes 20 and
    // gives stage 1, while exactly 20 gives stage 2.
    int stage = static_cast<int>(_angleRequirementsByStages.size());
    for (std::size_t i = 0; i < _angleRequirementsByStages.size(); ++i)
        if (smallestAngle < _angleRequirementsByStages[i]) {
            stage = static_cast<int>(i);
            break;
        }
    OnStageToggle.Raise(stage);
}

void ScannerIndicatorSystem::ToggleStage(int stage) {
    if (stage != _currentStage) ToggleIndicatorMode(stage);
}

// An unchanged stage lights nothing new, so the first stage-0 result at the start stays dark.
void ScannerIndicatorSystem::ToggleIndicatorMode(int currentStage) {
    // Returning before _currentStage is written means a change seen while the scanner is off is
    // tried again on the next raise.
    if (!_scanner || !_scanner->isTurnedOn()) return;
    const auto stage = static_cast<std::size_t>(currentStage);
    _scanner->SetIndicatorSpeed(_indicatorAnimationSpeed[stage]);
    // Must run before _currentStage changes, because it fades the lights of the stage being left.
    DisableIndicators();
    _currentStage = currentStage;
    auto blink = [&](engine::SpriteRenderer* light) {
        if (!light) return engine::tween::Tween();
        // Loops without end, up and back: at stage 0 each way takes 0.18 s, so a full blink lasts
        // 0.36 s.
        return engine::tween::Alpha(*light, _maxLightBrightness, _blinkSpeed[stage])
            .WithLoops(-1, engine::tween::LoopType::Yoyo);
    };
    _leftLightTweener = blink(LightAt(_leftLights, currentStage));
    _rightLightTweener = blink(LightAt(_rightLights, currentStage));
}

void ScannerIndicatorSystem::DisableIndicators() {
    // The endless blinks are killed first, or they would keep writing alpha against the fade.
    _leftLightTweener.Kill();
    _rightLightTweener.Kill();
    for (auto* light : {LightAt(_leftLights, _currentStage), LightAt(_rightLights, _currentStage)})
        if (light) engine::tween::Alpha(*light, 0.0f, kLightFadeOutSeconds);
}

void ScannerIndicatorSystem::TryToCompleteAlienSearchTutorial(int stage) {
    if (stage != 0) return;
    TutorialController::OnTriggerTutorialCompletion.Raise(TutorialController::TutorialStage::FindTheAlien);
    OnStageToggle.Remove(this, &ScannerIndicatorSystem::TryToCompleteAlienSearchTutorial);
}

engine::SpriteRenderer* ScannerIndicatorSystem::LightAt(const std::vector<engine::Ref<engine::SpriteRenderer>>& lights,
                                                        int stage) {
    // A negative stage wraps to a huge index, so it fails the bounds check just like one past the
    // end.
    const auto index = static_cast<std::size_t>(stage);
    return index < lights.size() ? lights[index].Get() : nullptr;
}

}  // namespace game
