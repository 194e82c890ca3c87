/*
 * Shows one level's marker on the progress bar and animates it from its inactive to its active
 * look. SwitchMode picks which objects are on; RunAnimation or RunCurrentLevelAnimation later
 * fades the active group in while HideInactiveLook shrinks the inactive one away. The steps are
 * chained through tween completions, which hold Refs because they run after the call has returned.
 * OnDestroy kills what is still running.
 */
#include "game/ui/ProgressBarSegment.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"

namespace game {

namespace {

using engine::tween::Axis;
using engine::tween::Ease;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Switches on the parts a mode needs and turns nothing off, so it expects a segment whose other
// parts are still off.
void ProgressBarSegment::SwitchMode(ProgressBarMode mode) {
    engine::CanvasGroup* active = _activeContainer.Get();
    switch (mode) {
        case ProgressBarMode::Completed:
            if (active) active->GetGameObject().SetActive(true);
            SetActive(_completedIcon, true);
            break;
        case ProgressBarMode::Current:
            if (active) active->GetGameObject().SetActive(true);
            SetActive(_currentIcon, true);
            break;
        case ProgressBarMode::Inactive:
            SetActive(_inactiveContainer, true);
            break;
    }
}

// Shrinks the look to nothing before switching it off.
void ProgressBarSegment::HideInactiveLook(float duration) {
    engine::GameObject* inactive = _inactiveContainer.Get();
    if (!inactive) return;
    engine::tween::Scale(inactive->GetTransform(), 0.0f, duration).OnComplete([look = _inactiveContainer] {
        if (auto* o = look.Get()) o->SetActive(false);
    });
}

void ProgressBarSegment::RunAnimation(bool isInstant) {
    // Written to the field, so later calls on this segment run with zero duration as well, even
    // when isInstant is false.
    if (isInstant) _animationDuration = 0.0f;
    const float d = _animationDuration;
    engine::CanvasGroup* active = _activeContainer.Get();
    if (!active) return;
    engine::tween::Alpha(*active, 1.0f, 0.1f);
    HideInactiveLook(d);

    // Rise and stretch, fall and squash, settle where it started.
    engine::Ref<engine::Transform> icon(&active->GetTransform());
    engine::tween::Scale(*icon, glm::vec3(0.8f, 1.25f, 1.0f), d);
    // The offsets are relative and must add up to zero: 30 up, 40 down, 10 up brings the icon back
    // to its starting height.
    engine::tween::LocalPositionAxis(*icon, Axis::Y, 30.0f, d).Relative().OnComplete([icon, d] {
        if (!icon) return;
        engine::tween::Scale(*icon, glm::vec3(1.25f, 0.8f, 1.0f), d).WithEase(Ease::InQuad);
        engine::tween::LocalPositionAxis(*icon, Axis::Y, -40.0f, d)
            .Relative()
            .WithEase(Ease::InQuad)
            .OnComplete([icon, d] {
                if (!icon) return;
                // The last scaling runs 1.6 times as long as the move beside it, so the icon is
                // back in place before its shape settles.
                engine::tween::Scale(*icon, glm::vec3(1.0f), 1.6f * d).WithEase(Ease::InQuad);
                engine::tween::LocalPositionAxis(*icon, Axis::Y, 10.0f, d).Relative().WithEase(Ease::InQuad);
            });
    });
}

// Jumps to half size, overshoots to 2.5 in 0.25 s, then sets off the particles at the peak and
// shrinks to 1 in another 0.2 s.
void ProgressBarSegment::RunCurrentLevelAnimation() {
    engine::CanvasGroup* active = _activeContainer.Get();
    if (!active) return;
    engine::tween::Alpha(*active, 1.0f, 0.2f);
    HideInactiveLook(0.15f);

    engine::Transform& icon = active->GetTransform();
    icon.SetLocalScale(glm::vec3(0.5f));
    engine::tween::Scale(icon, 2.5f, 0.25f)
        .WithEase(Ease::InQuad)
        .OnComplete([icon = engine::Ref<engine::Transform>(&icon), particles = _currentLevelParticles] {
            if (auto* p = particles.Get()) p->Play();
            if (icon) engine::tween::Scale(*icon, 1.0f, 0.2f);
        });
}

void ProgressBarSegment::OnDestroy() {
    auto* tweens = GetRuntime().FindModule<engine::tween::TweenManager>();
    if (!tweens) return;
    if (auto* active = _activeContainer.Get()) {
        // The fade's target is the canvas group, while scaling and moving target its transform, so
        // both have to be killed.
        tweens->KillByTarget(*active);
        tweens->KillByTarget(active->GetTransform());
    }
    if (auto* inactive = _inactiveContainer.Get()) tweens->KillByTarget(inactive->GetTransform());
}

void ProgressBarSegment::Describe(engine::TypeBuilder<ProgressBarSegment>& b) {
    b.Name("game::ProgressBarSegment")
        .Field("_inactiveContainer", &ProgressBarSegment::_inactiveContainer)
        .Field("_activeContainer", &ProgressBarSegment::_activeContainer)
        .Field("_completedIcon", &ProgressBarSegment::_completedIcon)
        .Field("_currentIcon", &ProgressBarSegment::_currentIcon)
        .Field("_currentLevelParticles", &ProgressBarSegment::_currentLevelParticles)
        .Field("_animationDuration", &ProgressBarSegment::_animationDuration);
}

}  // namespace game
