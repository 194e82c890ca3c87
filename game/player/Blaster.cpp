/*
 * Turns a press into a shot with its cooldown, and moves the blaster between hand and inventory. A
 * press has to pass Control's flags, then the inventory check, then HandleShot's raycast; damage
 * is dealt by HandleHit, which hears OnHandleHit just as the tutorial handler does. _isReadyToShot
 * is set when the move into the hand ends and cleared by PutToInventory.
 */
#include "game/player/Blaster.h"

#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/LevelManager.h"
#include "game/entities/DamageableRegistry.h"
#include "game/extensions/WorldMath.h"
#include "game/interfaces/IDamageable.h"
#include "game/player/PlayerStateManager.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 0.4f;
constexpr float kLaserSeconds = 0.3f;
constexpr float kRechargeSeconds = 0.3f;
using Stage = TutorialController::TutorialStage;
}  // namespace

void Blaster::Initialize(PlayerStateManager& playerStateManager) {
    // Default is included so that scenery can stop the ray; with Humanoid alone it would pass
    // through to a target behind.
    _layerMask = engine::LayerMask::GetMask({"Humanoid", "Default"});
    _playerStateManager = &playerStateManager;
    // The pose held now is the one PutToInventory returns to, so this has to run before the
    // blaster is moved.
    _rotationInInventory = GetTransform().LocalEulerAngles();
    _scaleInInventory = GetTransform().LocalScale();

    // Take belongs to the base class, so it is added through a base pointer; Unsubscribe removes
    // the same pair.
    Equipment* equipment = this;
    OnBlasterTaken.Add(equipment, &Equipment::Take);
    OnHandleHit.Add(this, &Blaster::HandleHit);
    // Stages 0 to 2 still need the tutorial handlers; a finished tutorial stands at 3 and skips
    // them.
    if (_tutorialController && _tutorialController->tutorialStage() <= static_cast<int>(Stage::ZapAlien)) {
        OnBlasterTaken.Add(this, &Blaster::TryToCompleteBlasterTakenTutorial);
        OnHandleHit.Add(this, &Blaster::TryToCompleteZapAlienTutorial);
    }
    LevelManager::OnAlienZapped.Add(this, &Blaster::DisableBlaster);
    GameManager::OnLevelFailed.Add(this, &Blaster::DisableBlasterOnFail);
}

void Blaster::OnDestroy() { Unsubscribe(); }

void Blaster::Unsubscribe() {
    Equipment* equipment = this;
    OnBlasterTaken.Remove(equipment, &Equipment::Take);
    // May be gone already, or never added: the tutorial handlers remove themselves once their
    // stage is reported.
    OnBlasterTaken.Remove(this, &Blaster::TryToCompleteBlasterTakenTutorial);
    OnHandleHit.Remove(this, &Blaster::HandleHit);
    OnHandleHit.Remove(this, &Blaster::TryToCompleteZapAlienTutorial);
    LevelManager::OnAlienZapped.Remove(this, &Blaster::DisableBlaster);
    GameManager::OnLevelFailed.Remove(this, &Blaster::DisableBlasterOnFail);
}

void Blaster::UpdateScanner() { Control(); }

// While the blaster is on its way into the hand, or once it is switched off, a press does nothing, not
// even the inventory switch.
void Blaster::Control() {
    // The cooldown is tested before the inventory check, so a press during it cannot switch
    // equipment either.
    if (!engine::Input::GetMouseButtonDown(0) || _isOnCooldown) return;
    if (!_isEnabled || !_isReadyToShot) return;
    if (!HandleInventorySelection(IsTutorialStage(Stage::ZapAlien))) HandleShot();
}

void Blaster::HandleShot() {
    engine::RaycastHit hit;
    if (!RaycastPointer(_layerMask, hit)) return;
    engine::GameObject& target = *hit.gameObject;
    if (target.Layer() != engine::GameObject::NameToLayer("Humanoid")) return;  // scenery blocks the shot
    // A press on another target costs nothing here: no event is raised and no cooldown starts.
    if (IsTutorialStage(Stage::ZapAlien) && !target.CompareTag("TutorialAlien")) return;

    TurnTowards(hit.point);
    OnHandleHit.Raise(hit);
    OnShot.Raise(*hit.transform);
    _cooldownRoutine = StartCoroutine(Cooldown());
}

void Blaster::TurnTowards(glm::vec3 point) {
    engine::Transform& t = GetTransform();
    t.SetRotation(LookRotation(DirectionBetween(t.Position(), point)));
    // SetRotation replaces the whole rotation, so the offset about the blaster's own Y axis has to
    // be added afterwards.
    t.Rotate(glm::vec3(0.0f, _yRotationOffset, 0.0f), engine::Space::Self);
}

engine::Coroutine Blaster::Cooldown() {
    if (auto* laser = _laserVFX.Get()) laser->SetActive(true);
    _isOnCooldown = true;
    // A shot at 10.0 s shows the laser until 10.3 s and allows the next from 10.6 s.
    co_yield engine::WaitForSeconds{kLaserSeconds};
    if (auto* laser = _laserVFX.Get()) laser->SetActive(false);
    co_yield engine::WaitForSeconds{kRechargeSeconds};
    _isOnCooldown = false;
}

void Blaster::HandleHit(const engine::RaycastHit& hit) {
    IDamageable* damageable = nullptr;
    // A collider that is not in the registry takes no damage, though the shot still starts a
    // cooldown.
    if (DamageableRegistry::TryGetDamageable(hit.collider.Get(), damageable)) damageable->TakeDamage();
}

void Blaster::TryToCompleteBlasterTakenTutorial() {
    TutorialController::OnTriggerTutorialCompletion.Raise(Stage::TakeBlaster);
    OnBlasterTaken.Remove(this, &Blaster::TryToCompleteBlasterTakenTutorial);
}

void Blaster::TryToCompleteZapAlienTutorial(const engine::RaycastHit& hit) {
    const engine::GameObject* target = hit.gameObject.Get();
    if (!target || !target->CompareTag("TutorialAlien")) return;
    TutorialController::OnTriggerTutorialCompletion.Raise(Stage::ZapAlien);
    OnHandleHit.Remove(this, &Blaster::TryToCompleteZapAlienTutorial);
}

void Blaster::DisableBlaster(int count) {
    if (count == 0) _isEnabled = false;
}

void Blaster::DisableBlasterOnFail(int /*delay*/) { _isEnabled = false; }

// Ready to shoot once the position has arrived; OnReadyToUse is the scanner's business.
void Blaster::MoveToStartPosition() {
    StopMoving();
    engine::Transform& t = GetTransform();
    // Only the position move reports its end; all three take the same 0.4 s, so rotation and scale
    // end with it.
    engine::tween::LocalPosition(t, _equipmentInitialPosition, kMoveSeconds).OnComplete([this] {
        _isReadyToShot = true;
    });
    engine::tween::LocalRotation(t, _equipmentInitialRotation, kMoveSeconds);
    engine::tween::Scale(t, _equipmentInitialScale, kMoveSeconds);
}

void Blaster::PutToInventory() {
    _isReadyToShot = false;
    StopMoving();
    engine::Transform& t = GetTransform();
    const engine::Transform& slot = *_inventory;
    // Half the offset is turned with the slot: a slot at (1, 0, 0) without rotation and an offset
    // of (0, 0.4, 0) give (1, 0.2, 0).
    const glm::vec3 position = slot.LocalPosition() + slot.LocalRotation() * (0.5f * _positionRelativelyInventory);
    engine::tween::LocalPosition(t, position, kMoveSeconds);
    engine::tween::LocalRotation(t, _rotationInInventory, kMoveSeconds);
    engine::tween::Scale(t, _scaleInInventory, kMoveSeconds);
    // The beam may still be lit if the blaster is put away within 0.3 s of a shot.
    if (auto* laser = _laserVFX.Get()) laser->SetActive(false);
}

void Blaster::Describe(engine::TypeBuilder<Blaster>& b) {
    b.Name("game::Blaster")
        .Base<Equipment>()
        .Field("_equipmentSettings", &Blaster::_equipmentSettings)
        .Field("_laserVFX", &Blaster::_laserVFX)
        .Field<glm::vec3>("_positionRelativelyInventory", &Blaster::_positionRelativelyInventory)
        .Field<glm::vec3>("_equipmentInitialPosition", &Blaster::_equipmentInitialPosition)
        .Field<glm::vec3>("_equipmentInitialRotation", &Blaster::_equipmentInitialRotation)
        .Field<glm::vec3>("_equipmentInitialScale", &Blaster::_equipmentInitialScale)
        .Field("_yRotationOffset", &Blaster::_yRotationOffset);
}

}  // namespace game
