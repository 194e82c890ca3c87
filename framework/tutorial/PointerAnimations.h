// PointerAnimations.h — the pointer moves a tutorial stage chains: move to a target, click (press, hold,
// release), hold, release and wait. Each is a data asset that makes its tween when the stage builds its
// chain; their delayed calls run on real time.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/tutorial/Pointer.h"
#include "framework/tween_components/AnimationTween.h"

namespace framework {

class ScriptablePointerAnimation : public engine::DataAsset {
public:
    virtual AnimationTween GetAnimation(Pointer& pointer, engine::Transform* target) = 0;

    static void Describe(engine::TypeBuilder<ScriptablePointerAnimation>& b) {
        b.Name("framework::ScriptablePointerAnimation");
    }

protected:
    ScriptablePointerAnimation() = default;
};

// Shows the pointer at once, then moves it to the target: a UI element's world position, or the main
// camera's screen point of anything else.
class MoToAnimation final : public ScriptablePointerAnimation {
public:
    float Duration = 2.0f;
    AnimationTween GetAnimation(Pointer& pointer, engine::Transform* target) override;
    static void Describe(engine::TypeBuilder<MoToAnimation>& b) {
        b.Name("framework::MoToAnimation").Field("Duration", &MoToAnimation::Duration);
    }
};

// The pressed hand after 0.1 s, the open hand HoldDuration later, then a pause of 1 s.
class ClickAnimation final : public ScriptablePointerAnimation {
public:
    float HoldDuration = 0.0f;
    AnimationTween GetAnimation(Pointer& pointer, engine::Transform* target) override;
    static void Describe(engine::TypeBuilder<ClickAnimation>& b) {
        b.Name("framework::ClickAnimation").Field("HoldDuration", &ClickAnimation::HoldDuration);
    }
};

class HoldAnimation final : public ScriptablePointerAnimation {
public:
    AnimationTween GetAnimation(Pointer& pointer, engine::Transform* target) override;
    static void Describe(engine::TypeBuilder<HoldAnimation>& b) {
        b.Name("framework::HoldAnimation").Field("_animationDelay", &HoldAnimation::_animationDelay);
    }

private:
    float _animationDelay = 0.1f;
};

class ReleaseAnimation final : public ScriptablePointerAnimation {
public:
    AnimationTween GetAnimation(Pointer& pointer, engine::Transform* target) override;
    static void Describe(engine::TypeBuilder<ReleaseAnimation>& b) {
        b.Name("framework::ReleaseAnimation").Field("_animationDelay", &ReleaseAnimation::_animationDelay);
    }

private:
    float _animationDelay = 0.1f;
};

class Delay final : public ScriptablePointerAnimation {
public:
    AnimationTween GetAnimation(Pointer& pointer, engine::Transform* target) override;
    static void Describe(engine::TypeBuilder<Delay>& b) { b.Name("framework::Delay").Field("_delayTime", &Delay::_delayTime); }

private:
    float _delayTime = 0.0f;
};

}  // namespace framework
