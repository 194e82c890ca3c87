/*
 * Adds the alien's part to the shared humanoid behaviour: announcing its defeat and threatening
 * the player. A zap runs the common shock first, then reports the kill, leaves the registry and
 * passes on how many aliens remain.
 */
#include "game/entities/Alien.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/controllers/LevelManager.h"
#include "game/entities/DamageableRegistry.h"
#include "game/extensions/WorldMath.h"

namespace game {

namespace {
constexpr float kTurnToPlayerSeconds = 1.0f;
}  // namespace

// Raises the defeat event with true even for an alien zapped earlier, so listeners must use the
// flag to tell the two cases apart.
void Alien::OnDestroy() {
    Humanoid::OnDestroy();
    DamageableRegistry::UnregisterAlien(_collider.Get(), true);
}

void Alien::TakeDamage() {
    for (const auto& prop : _inanimateObjects)
        if (auto* object = prop.Get()) object->SetActive(false);
    Humanoid::TakeDamage();
    OnAlienKilled.Raise(GetTransform());
    DamageableRegistry::UnregisterAlien(_collider.Get(), false);
    // Must follow the unregistering, so that the count leaves this alien out: zapping one of three
    // raises 2.
    LevelManager::OnAlienZapped.Raise(DamageableRegistry::GetAliensCount());
}

void Alien::TakeAimAtPlayer() {
    if (auto* external = _externalAnimator.Get()) external->SetEnabled(false);
    if (auto* blaster = _blasterObject.Get()) blaster->SetActive(true);
    SwitchToInnerSkinMaterial();
    _animator->Play("Base Layer.AimAtPlayer", 0, 0.0f);
    const auto cameras = engine::Camera::AllCameras();
    // With no camera the alien still shows its blaster and plays the aiming clip, but keeps its
    // heading.
    if (cameras.empty()) return;
    const glm::vec3 toCamera = cameras.front()->GetTransform().Position() - GetTransform().Position();
    engine::tween::Rotation(GetTransform(), LookRotation(toCamera), kTurnToPlayerSeconds);
}

void Alien::Describe(engine::TypeBuilder<Alien>& b) {
    b.Name("game::Alien")
        .Base<Humanoid>()
        .Field("_blasterObject", &Alien::_blasterObject)
        .Field("_inanimateObjects", &Alien::_inanimateObjects)
        .Field("_zapDuration", &Alien::_zapDuration)
        .Command("TakeAimAtPlayer", &Alien::TakeAimAtPlayer);
}

}  // namespace game
