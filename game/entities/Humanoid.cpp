/*
 * Provides what humans and aliens share: registration for hits, the shock and death sequence, the
 * swap between outer and inner skin, and movement by tweens. TakeDamage starts the shock clip, and
 * EndShockAnimation then reveals the inner body and plays the death clip. TriggerDeath adds an
 * optional fall and turn. Most methods are registered as commands, so they can be called by name,
 * and they rely on the components fetched in Awake.
 */
#include "game/entities/Humanoid.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/entities/DamageableRegistry.h"
#include "game/extensions/WorldMath.h"

namespace game {

namespace {
constexpr float kShockParticlesSeconds = 1.0f;
constexpr float kMoveToYSeconds = 1.5f;
constexpr float kFallDownSeconds = 0.9f;
constexpr float kRotateToYSeconds = 0.3f;
constexpr float kTurnToWaypointSeconds = 0.2f;
// The material property is set as an integer, so the comparison functions are converted once here.
const int kStencilInsideMask = static_cast<int>(engine::CompareFunction::Equal);
const int kStencilOutsideMask = static_cast<int>(engine::CompareFunction::NotEqual);
}  // namespace

// The components are taken when the humanoid wakes, so a scenario stage that runs before the humanoid's
// first frame can already command it; registration waits for the first frame.
void Humanoid::Awake() {
    _animator = GetComponent<engine::Animator>();
    _collider = GetComponent<engine::CapsuleCollider>();
    if (auto* skin = _innerSkinRenderer.Get()) _innerSkinMaterial = skin->material();
}

void Humanoid::Start() { DamageableRegistry::Register(_collider.Get(), this); }

void Humanoid::OnDestroy() {
    // The running tween's completion callback captures this object, so it has to be stopped before
    // the object goes away.
    _moveTweener.Kill();
    _rotateTweener.Kill();
    DamageableRegistry::Unregister(_collider.Get(), *this);
}

void Humanoid::TakeDamage() {
    // Switching the collider off first keeps the body from being hit again while it plays its
    // shock. The registry entry stays until OnDestroy.
    _collider->SetEnabled(false);
    if (auto* external = _externalAnimator.Get()) external->SetEnabled(false);
    GetShocked();
    // Detaching the body stops it from following its former parent's movement.
    if (_extract) GetTransform().SetParent(nullptr, true);
}

void Humanoid::GetShocked() {
    if (auto* particles = _shockParticles.Get()) {
        particles->Play();
        StartCoroutine(StopShockParticles());
    }
    _animator->Play("Base Layer.Shock", 0, 0.0f);
}

engine::Coroutine Humanoid::StopShockParticles() {
    co_yield engine::WaitForSeconds{kShockParticlesSeconds};
    // The reference is read again after the wait, since the particles may have been destroyed in
    // the meantime.
    if (auto* particles = _shockParticles.Get()) particles->Stop();
}

// The action is taken by value, so the coroutine owns its copy and doesn't depend on the caller's
// still being there after the delay.
engine::Coroutine Humanoid::ActionWithDelay(std::function<void()> action, float delay) {
    co_yield engine::WaitForSeconds{delay};
    if (action) action();
}

void Humanoid::StartMoving() {
    _animator->Play("Base Layer.Running");
    // RunToNextPoint clears "end" on every call, including the last one, and only then runs this
    // callback, so the flag is left true once the path is finished.
    RunToNextPoint(*_movingPointsContainer, 0, [this] { _animator->SetBool("end", true); });
}

void Humanoid::ChangeAnimation(std::string animationName) { _animator->Play(animationName, 0, 0.0f); }

void Humanoid::ChangeAnimationBool(std::string boolName) {
    engine::Debug::Log("Changing animation bool: " + boolName);
    _animator->SetBool(boolName, true);
}

void Humanoid::SetStaticPosition() {
    GetTransform().SetPosition(_staticPosition->Position());
    GetTransform().SetRotation(_staticPosition->Rotation());
}

void Humanoid::DisableCollider() { _collider->SetEnabled(false); }

void Humanoid::MoveToY(float y) {
    // Shares its handle with the waypoint run, so a later RunToNextPoint stops this movement.
    _moveTweener = engine::tween::PositionAxis(GetTransform(), engine::tween::Axis::Y, y, kMoveToYSeconds)
                       .WithEase(engine::tween::Ease::InOutSine);
}

void Humanoid::FallDown(float y) {
    _moveTweener = engine::tween::PositionAxis(GetTransform(), engine::tween::Axis::Y, y, kFallDownSeconds)
                       .WithEase(engine::tween::Ease::OutSine);
}

// The number becomes part of the trigger's name: index 2 fires "trigger2", which the animator has
// to define.
void Humanoid::TriggerAnimation(int index) { _animator->SetTrigger("trigger" + std::to_string(index)); }

void Humanoid::RotateToY(float y) {
    engine::tween::Rotation(GetTransform(), glm::vec3(0.0f, y, 0.0f), kRotateToYSeconds);
}

// Walks the container's children in order, one tween per leg, with each completed leg calling this
// method for the next index. An empty container counts as finished at once.
void Humanoid::RunToNextPoint(engine::Transform& pointsContainer, int index, std::function<void()> onComplete) {
    _animator->SetBool("end", false);
    if (index >= pointsContainer.ChildCount()) {
        if (onComplete) onComplete();
        return;
    }
    const glm::vec3 target = pointsContainer.GetChild(index)->Position();
    // The previous leg or any vertical move is stopped first, so that two tweens don't pull the
    // transform towards different targets.
    _moveTweener.Kill();
    _rotateTweener.Kill();

    engine::Transform& self = GetTransform();
    const glm::vec3 offset = target - self.Position();
    const float distance = glm::length(offset);
    _rotateTweener = engine::tween::Rotation(self, LookRotation(Normalized(offset)), kTurnToWaypointSeconds);
    // Duration is distance over speed, so 6 units at a speed of 3 take 2 s. Linear easing keeps
    // the pace even from one leg to the next.
    _moveTweener = engine::tween::Position(self, target, distance / _runSpeed)
                       .WithEase(engine::tween::Ease::Linear)
                       .OnComplete([this, container = engine::Ref<engine::Transform>(&pointsContainer), index,
                                    onComplete = std::move(onComplete)] {
                           // If the container is destroyed during a leg, the run ends at that
                           // point and onComplete isn't called.
                           if (auto* points = container.Get()) RunToNextPoint(*points, index + 1, onComplete);
                       });
}

void Humanoid::SwitchToInnerSkinMaterial() {
    // The inner spine takes over the outer one's position and rotation before the outer skin is
    // hidden, so the revealed body appears where the visible one stood.
    _innerSpine->SetPosition(_outerSpine->Position());
    _innerSpine->SetRotation(_outerSpine->Rotation());
    if (auto* closing = _closingContainer.Get()) closing->SetActive(false);
    _outerSkin->SetActive(false);
    // The inner skin is now drawn where the stencil differs from its reference value;
    // SwitchToOuterSkinMaterial puts back the opposite test.
    _innerSkinMaterial->SetInt("_StencilComp", kStencilOutsideMask);
}

void Humanoid::SwitchToOuterSkinMaterial() {
    if (auto* closing = _closingContainer.Get()) closing->SetActive(true);
    _outerSkin->SetActive(true);
    _innerSkinMaterial->SetInt("_StencilComp", kStencilInsideMask);
}

void Humanoid::EndShockAnimation() {
    SwitchToInnerSkinMaterial();
    _animator->Play("Base Layer.Die", 0, 0.0f);
}

// Zero means "no such motion" in both fields. With _fallDownTo at -1.5 and _rotateTo at 0, the
// body sinks to y = -1.5 over 0.9 s without turning.
void Humanoid::TriggerDeath() {
    if (_fallDownTo != 0.0f) FallDown(_fallDownTo);
    if (_rotateTo != 0.0f) RotateToY(_rotateTo);
}

// The command strings are what callers use to reach these methods, so renaming a method here must
// leave its string as it is.
void Humanoid::Describe(engine::TypeBuilder<Humanoid>& b) {
    b.Name("game::Humanoid")
        .Marker<IDamageable>()
        .Field("_innerSkinRenderer", &Humanoid::_innerSkinRenderer)
        .Field("_outerSkin", &Humanoid::_outerSkin)
        .Field("_closingContainer", &Humanoid::_closingContainer)
        .Field("_outerSpine", &Humanoid::_outerSpine)
        .Field("_innerSpine", &Humanoid::_innerSpine)
        .Field("_shockParticles", &Humanoid::_shockParticles)
        .Field("_runSpeed", &Humanoid::_runSpeed)
        .Field("_movingPointsContainer", &Humanoid::_movingPointsContainer)
        .Field("_externalAnimator", &Humanoid::_externalAnimator)
        .Field("_staticPosition", &Humanoid::_staticPosition)
        .Field("_extract", &Humanoid::_extract)
        .Field("_fallDownTo", &Humanoid::_fallDownTo)
        .Field("_rotateTo", &Humanoid::_rotateTo)
        .Command("StartMoving", &Humanoid::StartMoving)
        .Command("ChangeAnimation", &Humanoid::ChangeAnimation)
        .Command("ChangeAnimationBool", &Humanoid::ChangeAnimationBool)
        .Command("SetStaticPosition", &Humanoid::SetStaticPosition)
        .Command("DisableCollider", &Humanoid::DisableCollider)
        .Command("MoveToY", &Humanoid::MoveToY)
        .Command("FallDown", &Humanoid::FallDown)
        .Command("TriggerAnimation", &Humanoid::TriggerAnimation)
        .Command("RotateToY", &Humanoid::RotateToY)
        .Command("SwitchToInnerSkinMaterial", &Humanoid::SwitchToInnerSkinMaterial)
        .Command("SwitchToOuterSkinMaterial", &Humanoid::SwitchToOuterSkinMaterial)
        .Command("EndShockAnimation", &Humanoid::EndShockAnimation)
        .Command("TriggerDeath", &Humanoid::TriggerDeath);
}

}  // namespace game
