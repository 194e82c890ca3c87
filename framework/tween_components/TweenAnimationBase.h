// TweenAnimationBase.h — the base of the tween components: makes the tween from its settings, starts it when
// the object is created (unless told not to), reacts to the object being enabled, disabled and destroyed as
// its behaviour says, and raises the behaviour's events and the code handlers for start, complete, kill,
// pause and play.
//
// A component holds at most one tween. Once that tween is killed (by a call, a disable or destroy reaction,
// or on completion) it is gone: Play() makes a fresh one from the settings, with the same handlers.
#pragma once

#include <functional>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/tween_components/AnimationTween.h"
#include "framework/tween_components/IAnimation.h"
#include "framework/tween_components/TweenSettings.h"

namespace framework {

// An animation kind that no tween exists for.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TweenAnimationBase : public engine::Behaviour, public IAnimation {
public:
    // Resumes the tween; makes and starts a new one when there is none.
    IAnimation& Play() override;
    IAnimation& Pause() override;
    // Back to the start, delay included, and plays.
    IAnimation& Restart() override;
    // Back to the start, delay included, paused.
    void Rewind();
    IAnimation& Kill(bool complete) override;
    IAnimation& OnStart(std::function<void()> handler) override;
    IAnimation& OnComplete(std::function<void()> handler) override;
    IAnimation& OnKill(std::function<void()> handler) override;
    IAnimation& OnPause(std::function<void()> handler) override;
    IAnimation& OnPlay(std::function<void()> handler) override;

    // Makes the tween (CreateAnimationTween) and wires its callbacks to the events and handlers.
    void Setup();

    // A new record: linear ease, the straight-line curve, opaque white, one loop that restarts.
    static TweenSettings CreateNewSettings() { return TweenSettings{}; }
    // The tween of one record, its delay, loops, ease and the record's own start and complete events set.
    // Throws NotImplementedError for an unknown kind.
    engine::tween::Tween CreateTween(const TweenSettings& settings);

    const AnimationTween& CurrentTween() const { return _tween; }
    AnimationBehaviour& Behaviour() { return _behaviour; }

    template <class D>
    static void DescribeFields(engine::TypeBuilder<D>& b) {
        b.template Field<AnimationBehaviour>("_behaviour", static_cast<AnimationBehaviour D::*>(&TweenAnimationBase::_behaviour))
            .template Field<bool>("_playOnAwake", static_cast<bool D::*>(&TweenAnimationBase::_playOnAwake));
    }

protected:
    TweenAnimationBase() = default;

    virtual AnimationTween CreateAnimationTween() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A callback of the tween: the behaviour's event, then the handler, while this component lives.
    std::function<void()> Callback(engine::ActionList TweenAnimationEvents::*event, std::function<void()> TweenAnimationBase::*handler);

    AnimationBehaviour _behaviour;
    bool _playOnAwake = false;  // not used: the flag in _behaviour decides
    AnimationTween _tween;
    std::function<void()> _onStartHandler;
    std::function<void()> _onCompleteHandler;
    std::function<void()> _onKillHandler;
    std::function<void()> _onPauseHandler;
    std::function<void()> _onPlayHandler;
};

}  // namespace framework
