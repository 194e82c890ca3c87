// Blaster.h — the second of the player's two tools: each press raycasts from the camera and zaps the
// humanoid under the finger (scenery in front blocks the shot). After a shot the laser shows for 0.3 s and
// the blaster waits 0.3 s more before it fires again. Zapping the last alien, or failing the level,
// switches it off for the rest of the level.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/data/EquipmentSettings.h"
#include "game/player/Equipment.h"

namespace game {

class Blaster final : public Equipment {
public:
    // The object a shot hit, once per shot that hits a humanoid.
    static inline engine::Event<engine::Transform&> OnShot{"Blaster::OnShot"};
    // The blaster state was entered.
    static inline engine::Event<> OnBlasterTaken{"Blaster::OnBlasterTaken"};

    // OnDestroy runs only for a blaster that woke up; one destroyed while hidden must let go of its events too.
    ~Blaster() override { Unsubscribe(); }

    // Once, by the blaster's holding state (the blaster starts in the inventory).
    void Initialize(PlayerStateManager& playerStateManager);
    // Every frame while the blaster is in use: the finger's presses.
    void UpdateScanner();
    void ToggleBlasterActivity(bool active) { _isReadyToShot = active; }

    bool IsEnabled() const { return _isEnabled; }
    bool IsReadyToShot() const { return _isReadyToShot; }
    bool IsOnCooldown() const { return _isOnCooldown; }

    static void Describe(engine::TypeBuilder<Blaster>& b);

protected:
    void PutToInventory() override;
    void MoveToStartPosition() override;
    void OnDestroy() override;

private:
    static inline engine::Event<const engine::RaycastHit&> OnHandleHit{"Blaster::OnHandleHit"};

    void Unsubscribe();

    void Control();
    void HandleShot();
    void TurnTowards(glm::vec3 point);
    engine::Coroutine Cooldown();
    void HandleHit(const engine::RaycastHit& hit);
    void TryToCompleteBlasterTakenTutorial();
    void TryToCompleteZapAlienTutorial(const engine::RaycastHit& hit);
    void DisableBlaster(int count);
    void DisableBlasterOnFail(int delay);

    engine::Ref<EquipmentSettings> _equipmentSettings;  // authored, never read
    engine::Ref<engine::GameObject> _laserVFX;
    float _yRotationOffset = 0.0f;
    bool _isEnabled = true;
    bool _isReadyToShot = false;
    bool _isOnCooldown = false;
    engine::LayerMask _layerMask;
    engine::CoroutineHandle _cooldownRoutine;
};

}  // namespace game
