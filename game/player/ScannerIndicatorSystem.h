// ScannerIndicatorSystem.h — the scanner's proximity lights. Every physics step it finds the smallest
// angle between the scanner's view and any living alien and picks a stage: under 10 degrees 0, under 20
// degrees 1, otherwise (or with no alien alive) 2. While the scanner is on, the stage's light on each side
// blinks, faster the nearer the stage.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

class DamageableMap;
class Scanner;

class ScannerIndicatorSystem {
public:
    ScannerIndicatorSystem() = default;
    ~ScannerIndicatorSystem() { Dispose(); }
    ScannerIndicatorSystem(const ScannerIndicatorSystem&) = delete;
    ScannerIndicatorSystem& operator=(const ScannerIndicatorSystem&) = delete;

    static constexpr float FULL_ROTATION = 360.0f;

    // The stage of each physics step, changed or not.
    static inline engine::Event<int> OnStageToggle{"ScannerIndicatorSystem::OnStageToggle"};

    void Initialize(Scanner& scanner, engine::Transform* mainCameraTransform);
    void SetLights(const std::vector<engine::Ref<engine::SpriteRenderer>>& leftLights,
                   const std::vector<engine::Ref<engine::SpriteRenderer>>& rightLights);
    // The first stage-0 result finishes the tutorial's alien search.
    void ActivateAlienSearchTutorial();
    void UpdateIndicators();
    // Fades the current stage's lights out; the stage itself is kept.
    void DisableIndicators();
    // Removes every handler this indicator added.
    void Dispose();

    int CurrentStage() const { return _currentStage; }

private:
    void UpdateAliensList(bool destroy);
    void ToggleStage(int stage);
    void ToggleIndicatorMode(int currentStage);
    void TryToCompleteAlienSearchTutorial(int stage);
    static engine::SpriteRenderer* LightAt(const std::vector<engine::Ref<engine::SpriteRenderer>>& lights, int stage);

    int _currentStage = 0;
    float _maxLightBrightness = 0.8f;
    std::array<float, 2> _angleRequirementsByStages{10.0f, 20.0f};
    std::array<float, 3> _indicatorAnimationSpeed{3.0f, 1.8f, 0.7f};
    std::array<float, 3> _blinkSpeed{0.18f, 0.45f, 0.68f};  // seconds of one fade
    engine::Ref<engine::Transform> _mainCameraTransform;
    engine::Ref<engine::Transform> _scannerTransform;
    engine::Ref<Scanner> _scanner;
    std::vector<engine::Ref<engine::SpriteRenderer>> _leftLights;
    std::vector<engine::Ref<engine::SpriteRenderer>> _rightLights;
    const DamageableMap* _aliensFound = nullptr;  // the registry's live alien map
    glm::vec3 _shiftOfPredictedAlienPosition{0.0f, 3.0f, 0.0f};  // aim at the upper body
    glm::vec3 _shiftOfScannerScreenPosition{0.0f, 0.45f, 0.0f};
    engine::tween::Tween _leftLightTweener;
    engine::tween::Tween _rightLightTweener;
};

}  // namespace game
