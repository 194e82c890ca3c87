// Humanoid.h — a person of the level's crowd: a Human or an Alien in human skin.
//
// It wears two skins on two skeletons: the outer one everybody sees and an inner one that the scanner's
// screen reveals, drawn where its material's "_StencilComp" lets it. The level's scenario moves and
// animates it through the public commands; its own animation clips call the skin and death commands.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interfaces/IDamageable.h"

namespace game {

class Humanoid : public engine::Behaviour, public IDamageable {
public:
    void TakeDamage() override;

    // Commands for the scenario's actions.
    void StartMoving();
    void ChangeAnimation(std::string animationName);
    void ChangeAnimationBool(std::string boolName);
    void SetStaticPosition();
    void DisableCollider();
    void MoveToY(float y);
    void FallDown(float y);
    void TriggerAnimation(int index);
    void RotateToY(float y);

    // Commands the humanoid's animation clips call.
    void SwitchToInnerSkinMaterial();
    void SwitchToOuterSkinMaterial();
    void EndShockAnimation();
    void TriggerDeath();

    engine::Material* InnerSkinMaterial() const { return _innerSkinMaterial.Get(); }
    engine::CapsuleCollider* Collider() const { return _collider.Get(); }

    static void Describe(engine::TypeBuilder<Humanoid>& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GetShocked();
    // Runs through the children of pointsContainer from `index` on; onComplete after the last one.
    void RunToNextPoint(engine::Transform& pointsContainer, int index, std::function<void()> onComplete = {});
    engine::Coroutine ActionWithDelay(std::function<void()> action, float delay);

    engine::Ref<engine::Animator> _externalAnimator;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CapsuleCollider> _collider;

private:
    engine::Coroutine StopShockParticles();

    engine::Ref<engine::SkinnedMeshRenderer> _innerSkinRenderer;
    engine::Ref<engine::GameObject> _outerSkin;
    engine::Ref<engine::GameObject> _closingContainer;
    engine::Ref<engine::Transform> _outerSpine;
    engine::Ref<engine::Transform> _innerSpine;
    engine::Ref<engine::ParticleSystem> _shockParticles;
    float _runSpeed = 6.0f;
    engine::Ref<engine::Transform> _movingPointsContainer;
    engine::Ref<engine::Transform> _staticPosition;
    bool _extract = false;
    float _fallDownTo = 0.0f;
    float _rotateTo = 0.0f;
    engine::Ref<engine::Material> _innerSkinMaterial;
    engine::tween::Tween _moveTweener;
    engine::tween::Tween _rotateTweener;
};

}  // namespace game
