// Scanner.h — the first of the player's two tools. While a finger is held it follows the finger, turned
// on, and its screen shows the aliens' inner skins; its side lights blink faster the nearer its view comes
// to a living alien, and it reports when every character the level names has been looked at.
//
// Its work runs only while it is the current holding state: input every frame while the player has
// control, following and the indicator every physics step while the holding flag is set.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/EquipmentSettings.h"
#include "game/player/Equipment.h"

namespace game {

class ScannerIndicatorSystem;
class ScannerTrigger;

class Scanner final : public Equipment {
public:
    // Every listed character has been scanned; raised once per scanner.
    static inline engine::Event<> OnScanFinished{"Scanner::OnScanFinished"};

    Scanner();
    ~Scanner() override;

    // Once, by the scanner's holding state: the model's number, the state manager and the characters to scan.
    void Initialize(int index, PlayerStateManager& playerStateManager,
                    const std::vector<engine::Ref<engine::Transform>>& charactersToScan);
    // Every frame: the finger's presses and releases.
    void UpdateScanner();
    // Every physics step while held: follow the finger, then the trigger and the indicator.
    void FixedUpdateScanner();
    void MoveByViewport();
    void SetIndicatorSpeed(float speed);
    void DisableScannerTrigger();

    bool isTurnedOn() const { return _isTurnedOn; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& LeftLights() const { return _leftLights; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& RightLights() const { return _rightLights; }

    static void Describe(engine::TypeBuilder<Scanner>& b);

protected:
    void PutToInventory() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };

    void Control();
    void Aim();
    void BringToPoint();
    void TurnOnScreen();
    void TurnOffScreen();
    void TryToEnableScreen();
    void ToggleHolding(bool isHolding);
    void FadeCover(float alpha);
    // Where the scanner goes for a finger at viewport point vp.
    Pose TargetPose(glm::vec2 vp) const;
    static glm::vec2 PointerViewportPoint();
    // The per-model settings, bounds-checked: model 0's (or zero) for a model the settings do not list.
    glm::vec2 VerticalRange() const;
    float MaxRotationAngle() const;

    engine::Ref<engine::GameObject> _screen;
    engine::Ref<EquipmentSettings> _equipmentSettings;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::GameObject> _externalScreen;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Ref<engine::SpriteRenderer>> _leftLights;
    std::vector<engine::Ref<engine::SpriteRenderer>> _rightLights;
    std::vector<engine::Ref<engine::Transform>> _charactersToScan;
    bool _reversed = false;
    bool _isTurnedOn = false;
    bool _isMouseDown = false;
    int _index = 0;
    float _screenSidesRatio = 1.0f;
    float _heightToWidthRatio = 1.0f;
    std::unique_ptr<ScannerTrigger> _scannerTrigger;
    std::unique_ptr<ScannerIndicatorSystem> _indicatorSystem;
    engine::Event<> OnScannerUpdate;
};

}  // namespace game
