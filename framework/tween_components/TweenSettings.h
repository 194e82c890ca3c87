// TweenSettings.h — one tween described as data: what it changes, to which value, and how it runs.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ActionList.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace framework {

enum class AnimationType {
    Move = 0,
    LocalMove = 1,
    Scale = 2,
    Rotate = 3,
    LocalRotate = 4,
    Jump = 5,
    LocalJump = 6,
    UISize = 7,
    UIPosition = 8,
    UIPivot = 9,
    UIColor = 10,
    UIFade = 11,
    Slider = 12,
    BlendShape = 13,
    UICanvasGroupFade = 14,
};

// The tween library's eases, after a value of its own: Unset, which eases by the record's curve.
enum class TweenEase {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

inline engine::tween::Ease ToLibraryEase(TweenEase ease) {
    return static_cast<engine::tween::Ease>(static_cast<int>(ease) - 1);
}

// Every default is the value a new record gets (TweenAnimationBase::CreateNewSettings), so fields a file
// leaves out read the same.
struct TweenSettings {
    bool isSequenceElement = false;
    bool isParallel = false;  // in a sequence: joins the previous element instead of following it
    float duration = 0.0f;
    float delay = 0.0f;
    int loopsCount = 1;  // -1: endless
    engine::tween::LoopType loopType = engine::tween::LoopType::Restart;
    TweenEase ease = TweenEase::Linear;
    bool isRelative = false;
    std::vector<glm::vec2> curve{{0.0f, 0.0f}, {1.0f, 1.0f}};  // keys (time, value) of the custom ease
    AnimationType animation = AnimationType::Move;
    engine::tween::RotateMode rotateMode = engine::tween::RotateMode::Shortest;
    glm::vec3 vector3Value{0.0f};
    glm::vec2 vector2Value{0.0f};
    engine::Ref<engine::Transform> transformValue;
    engine::Ref<engine::RectTransform> rectTransformValue;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshValue;
    engine::Ref<engine::Renderer> rendererValue;  // no kind uses it
    engine::Ref<engine::Slider> sliderValue;
    engine::Ref<engine::Graphic> graphicValue;
    engine::Ref<engine::CanvasGroup> canvasGroupValue;
    float floatValue = 0.0f;
    std::string stringValue;  // no kind uses it
    int intValue = 0;
    glm::vec4 colorValue{1.0f};
    engine::ActionList onStartEvent;
    engine::ActionList onCompleteEvent;

    // Every field but the two events, which the copy leaves empty.
    TweenSettings GetCopy() const;

    static void Describe(engine::TypeBuilder<TweenSettings>& b);
};

struct TweenAnimationEvents {
    engine::ActionList onStart;
    engine::ActionList onComplete;
    engine::ActionList onKill;
    engine::ActionList onPause;
    engine::ActionList onPlay;

    static void Describe(engine::TypeBuilder<TweenAnimationEvents>& b) {
        b.Name("framework::TweenAnimationEvents")
            .Field("onStart", &TweenAnimationEvents::onStart)
            .Field("onComplete", &TweenAnimationEvents::onComplete)
            .Field("onKill", &TweenAnimationEvents::onKill)
            .Field("onPause", &TweenAnimationEvents::onPause)
            .Field("onPlay", &TweenAnimationEvents::onPlay);
    }
};

enum class OnEnableBehaviour { Nothing = 0, Unpause = 1, Restart = 2 };
enum class OnDisableBehaviour { Nothing = 0, Kill = 1, Complete = 2, Pause = 3 };
enum class OnDestroyBehaviour { Nothing = 0, Kill = 1, Complete = 2 };

struct AnimationBehaviour {
    bool playOnAwake = true;
    OnDisableBehaviour onDisable = OnDisableBehaviour::Nothing;
    OnEnableBehaviour onEnable = OnEnableBehaviour::Nothing;
    OnDestroyBehaviour onDestroy = OnDestroyBehaviour::Kill;
    TweenAnimationEvents events;

    static void Describe(engine::TypeBuilder<AnimationBehaviour>& b) {
        b.Name("framework::AnimationBehaviour")
            .Field("playOnAwake", &AnimationBehaviour::playOnAwake)
            .Field("onDisable", &AnimationBehaviour::onDisable)
            .Field("onEnable", &AnimationBehaviour::onEnable)
            .Field("onDestroy", &AnimationBehaviour::onDestroy)
            .Field("events", &AnimationBehaviour::events);
    }
};

// Shown by the editor; kept with the module.
struct Constants {
    static constexpr std::string_view InfinitySymbol = "∞";
    static constexpr int LabelWidth = 60;
};

void RegisterTweenSettingsTypes(engine::TypeRegistry& registry);

}  // namespace framework
