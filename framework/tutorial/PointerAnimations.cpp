/*
 * Builds the tweens that a stage appends to its chain. Sprite changes are zero-work delays ending
 * in a call on the pointer, while movement is a position tween. Building happens before playing,
 * so whatever runs directly in GetAnimation takes effect at build time.
 */
#include "framework/tutorial/PointerAnimations.h"

#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"

namespace framework {

namespace {
// A call on the pointer, skipped once the pointer is gone.
engine::tween::Tween PointerCall(float seconds, Pointer& pointer, void (Pointer::*step)()) {
    // The lambda captures this Ref, not the parameter, because the call runs after this function
    // has returned.
    engine::Ref<Pointer> target(pointer);
    return engine::tween::CallAfter(
               seconds,
               [target, step] {
                   if (Pointer* p = target.Get()) (p->*step)();
               },
               /*unscaled=*/true)
        .WithTarget(pointer);
}
}  // namespace

AnimationTween MoToAnimation::GetAnimation(Pointer& pointer, engine::Transform* target) {
    pointer.Show();
    // Without a target the end is the pointer's own position, so the tween still fills its
    // Duration.
    glm::vec3 end = pointer.GetTransform().Position();
    if (target) {
        end = target->Position();
        // A target outside the UI has a world position, which is converted to screen space; with
        // no main camera it is used unconverted.
        if (!dynamic_cast<engine::RectTransform*>(target))
            if (const engine::Camera* camera = engine::Camera::Main()) end = camera->WorldToScreenPoint(end);
    }
    return engine::tween::Position(pointer.GetTransform(), end, Duration);
}

AnimationTween ClickAnimation::GetAnimation(Pointer& pointer, engine::Transform*) {
    // With HoldDuration 0.5 the hand closes at 0.1 s, opens at 0.6 s and the sequence ends at 1.6
    // s.
    engine::tween::Sequence click = engine::tween::NewSequence();
    click.Append(PointerCall(0.1f, pointer, &Pointer::SetHoldSprite))
        .Append(PointerCall(HoldDuration, pointer, &Pointer::SetReleaseSprite))
        .AppendInterval(1.0f);
    return click;
}

AnimationTween HoldAnimation::GetAnimation(Pointer& pointer, engine::Transform*) {
    return PointerCall(_animationDelay, pointer, &Pointer::SetHoldSprite);
}

AnimationTween ReleaseAnimation::GetAnimation(Pointer& pointer, engine::Transform*) {
    return PointerCall(_animationDelay, pointer, &Pointer::SetReleaseSprite);
}

AnimationTween Delay::GetAnimation(Pointer&, engine::Transform*) {
    return engine::tween::CallAfter(_delayTime, [] {}, /*unscaled=*/true);
}

}  // namespace framework
