/*
 * Builds tweens from authored records and ties one of them to the life of a component. Setup asks
 * the derived class for the tween, stores it in _tween and connects five callbacks, each raising
 * an authored event and then a code handler. The enable, disable and destroy hooks act on that
 * tween only while it is active, as the behaviour record tells them. Play is the way back after a
 * kill, since it runs Setup again when no active tween is left.
 */
#include "framework/tween_components/TweenAnimationBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"

namespace framework {

namespace {
// The target a kind needs; a clear error when the record leaves it unset.
template <class T>
T& Need(const engine::Ref<T>& target, const char* field, AnimationType kind) {
    if (T* t = target.Get()) return *t;
    throw std::invalid_argument("A " + engine::EnumToString(kind) + " tween needs its " + field);
}

// All kinds share one record, and each case reads only the fields it needs: Move uses
// transformValue and vector3Value, UIFade uses graphicValue and floatValue. A new kind needs its
// own case here, or it ends at the throw below.
engine::tween::Tween MakeKindTween(const TweenSettings& s) {
    using namespace engine::tween;
    const AnimationType kind = s.animation;
    switch (kind) {
        case AnimationType::Move: return Position(Need(s.transformValue, "transformValue", kind), s.vector3Value, s.duration);
        case AnimationType::LocalMove:
            return LocalPosition(Need(s.transformValue, "transformValue", kind), s.vector3Value, s.duration);
        case AnimationType::Scale: return Scale(Need(s.transformValue, "transformValue", kind), s.vector3Value, s.duration);
        case AnimationType::Rotate:
            return Rotation(Need(s.transformValue, "transformValue", kind), s.vector3Value, s.duration, s.rotateMode);
        case AnimationType::LocalRotate:
            return LocalRotation(Need(s.transformValue, "transformValue", kind), s.vector3Value, s.duration, s.rotateMode);
        case AnimationType::Jump:
            return Jump(Need(s.transformValue, "transformValue", kind), s.vector3Value, s.floatValue, s.intValue, s.duration);
        case AnimationType::LocalJump:
            return LocalJump(Need(s.transformValue, "transformValue", kind), s.vector3Value, s.floatValue, s.intValue,
                             s.duration);
        case AnimationType::UISize:
            return SizeDelta(Need(s.rectTransformValue, "rectTransformValue", kind), s.vector2Value, s.duration);
        case AnimationType::UIPosition:
            return AnchoredPosition(Need(s.rectTransformValue, "rectTransformValue", kind), s.vector2Value, s.duration);
        case AnimationType::UIPivot:
            return Pivot(Need(s.rectTransformValue, "rectTransformValue", kind), s.vector2Value, s.duration);
        case AnimationType::UIColor: return Color(Need(s.graphicValue, "graphicValue", kind), s.colorValue, s.duration);
        case AnimationType::UIFade: return Alpha(Need(s.graphicValue, "graphicValue", kind), s.floatValue, s.duration);
        // Built from a getter and a setter on the slider's value. Both hold a Ref and test it on
        // each call, so neither touches a slider that is gone.
        case AnimationType::Slider: {
            engine::Slider& slider = Need(s.sliderValue, "sliderValue", kind);
            engine::Ref<engine::Slider> ref(slider);
            return Value<float>([ref] { return ref ? ref->Value() : 0.0f; },
                                [ref](float value) {
                                    if (ref) ref->SetValue(value);
                                },
                                s.floatValue, s.duration)
                .WithTarget(slider);
        }
        case AnimationType::BlendShape:
            return BlendShapeWeight(Need(s.skinnedMeshValue, "skinnedMeshValue", kind), s.intValue, s.floatValue, s.duration);
        case AnimationType::UICanvasGroupFade:
            return Alpha(Need(s.canvasGroupValue, "canvasGroupValue", kind), s.floatValue, s.duration);
    }
    // The switch has no default, so a value without a case arrives here, and the message gives its
    // number.
    throw NotImplementedError("The animation type " + std::to_string(static_cast<int>(kind)) + " is not implemented");
}
}  // namespace

engine::tween::Tween TweenAnimationBase::CreateTween(const TweenSettings& settings) {
    engine::tween::Tween tween = MakeKindTween(settings);
    tween.Relative(settings.isRelative).WithDelay(settings.delay).WithLoops(settings.loopsCount, settings.loopType);
    // Unset means that no named ease was chosen, and the record's own curve is used instead.
    if (settings.ease == TweenEase::Unset)
        tween.WithEase(engine::tween::EaseCurve(settings.curve));
    else
        tween.WithEase(ToLibraryEase(settings.ease));
    // The record lives in this component: its events are raised while the component lives.
    engine::Ref<TweenAnimationBase> self(this);
    // Captures the address of the event inside the caller's record, not a copy. The record must
    // therefore stay at the same place for as long as the tween can call back; a temporary would
    // not do.
    tween.OnStart([self, events = &settings.onStartEvent] {
        if (self) events->Invoke();
    });
    tween.OnComplete([self, events = &settings.onCompleteEvent] {
        if (self) events->Invoke();
    });
    return tween;
}

// The member pointers let one function serve all five event and handler pairs. They are resolved
// when the callback fires, so a handler set or replaced after Setup still takes effect on the
// running tween.
std::function<void()> TweenAnimationBase::Callback(engine::ActionList TweenAnimationEvents::*event,
                                                   std::function<void()> TweenAnimationBase::*handler) {
    engine::Ref<TweenAnimationBase> self(this);
    return [self, event, handler] {
        TweenAnimationBase* component = self.Get();
        if (!component) return;
        (component->_behaviour.events.*event).Invoke();
        // Checked again because the event just raised may have destroyed the component. An unset
        // handler is skipped.
        if (self && component->*handler) (component->*handler)();
    };
}

void TweenAnimationBase::Setup() {
    _tween = CreateAnimationTween();
    // Takes the place of any start callback that CreateAnimationTween left on the tween, and the
    // next line does so for completion.
    _tween.OnStart(Callback(&TweenAnimationEvents::onStart, &TweenAnimationBase::_onStartHandler));
    _tween.OnComplete(Callback(&TweenAnimationEvents::onComplete, &TweenAnimationBase::_onCompleteHandler));
    _tween.OnKill(Callback(&TweenAnimationEvents::onKill, &TweenAnimationBase::_onKillHandler));
    _tween.OnPause(Callback(&TweenAnimationEvents::onPause, &TweenAnimationBase::_onPauseHandler));
    _tween.OnPlay(Callback(&TweenAnimationEvents::onPlay, &TweenAnimationBase::_onPlayHandler));
}

// With playOnAwake off, no tween exists until Play or Setup is called.
void TweenAnimationBase::Awake() {
    if (_behaviour.playOnAwake) Setup();
}

void TweenAnimationBase::OnEnable() {
    // A killed tween is not remade here. If onDisable is Kill and onEnable is Restart, enabling
    // the object again does nothing until Play is called.
    if (!_tween.IsActive()) return;
    switch (_behaviour.onEnable) {
        case OnEnableBehaviour::Restart: _tween.Restart(); break;
        case OnEnableBehaviour::Unpause: _tween.Play(); break;
        case OnEnableBehaviour::Nothing: break;
    }
}

void TweenAnimationBase::OnDisable() {
    if (!_tween.IsActive()) return;
    switch (_behaviour.onDisable) {
        case OnDisableBehaviour::Kill: _tween.Kill(); break;
        // Kills as well as completes, so unlike Pause it leaves no active tween for OnEnable to
        // resume.
        case OnDisableBehaviour::Complete: _tween.Kill(/*complete=*/true); break;
        case OnDisableBehaviour::Pause: _tween.Pause(); break;
        case OnDisableBehaviour::Nothing: break;
    }
}

// Offers no pause, as nothing would resume the tween later. With Nothing the tween is left alone,
// and its callbacks find the component gone and return.
void TweenAnimationBase::OnDestroy() {
    if (!_tween.IsActive()) return;
    switch (_behaviour.onDestroy) {
        case OnDestroyBehaviour::Kill: _tween.Kill(); break;
        case OnDestroyBehaviour::Complete: _tween.Kill(/*complete=*/true); break;
        case OnDestroyBehaviour::Nothing: break;
    }
}

// A paused tween continues from where it was, while a missing or killed one is built anew from the
// current settings.
IAnimation& TweenAnimationBase::Play() {
    if (_tween.IsActive())
        _tween.Play();
    else
        Setup();
    return *this;
}

IAnimation& TweenAnimationBase::Pause() {
    _tween.Pause();
    return *this;
}

// Unlike Play it never builds a tween, so it has no effect before the first Setup.
IAnimation& TweenAnimationBase::Restart() {
    _tween.Restart();
    return *this;
}

void TweenAnimationBase::Rewind() { _tween.Rewind(); }

IAnimation& TweenAnimationBase::Kill(bool complete) {
    _tween.Kill(complete);
    return *this;
}

// Keeps a single handler: a second call replaces the first, and an empty function removes it. It
// is stored in the component and not on the tween, so it also serves tweens made later. The four
// setters below work the same way.
IAnimation& TweenAnimationBase::OnStart(std::function<void()> handler) {
    _onStartHandler = std::move(handler);
    return *this;
}
IAnimation& TweenAnimationBase::OnComplete(std::function<void()> handler) {
    _onCompleteHandler = std::move(handler);
    return *this;
}
IAnimation& TweenAnimationBase::OnKill(std::function<void()> handler) {
    _onKillHandler = std::move(handler);
    return *this;
}
IAnimation& TweenAnimationBase::OnPause(std::function<void()> handler) {
    _onPauseHandler = std::move(handler);
    return *this;
}
IAnimation& TweenAnimationBase::OnPlay(std::function<void()> handler) {
    _onPlayHandler = std::move(handler);
    return *this;
}

}  // namespace framework
