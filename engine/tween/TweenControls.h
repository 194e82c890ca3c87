// TweenControls.h — what every tween handle offers: options, callbacks and play control.
//
// A handle is a small value (a link to its manager and a key). Once its tween has ended (completed with
// auto-kill, killed, or its target destroyed) every call is a no-op and the queries read false, also after
// the runtime itself has gone. Options are meant to be set right after creation, before the tween's first
// frame; a tween added to a sequence is driven by the sequence and ignores the play controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/TweenOptions.h"

namespace engine::tween {

class TweenManager;
class Sequence;

namespace detail {
class TimelineNode;
// Outlives the manager: it clears `manager` when it goes, and the handles see that.
struct ManagerLink {
    TweenManager* manager = nullptr;
};
}  // namespace detail

template <class Self>
class TweenControls {
public:
    // ---- options ----
    Self& WithDelay(float seconds);
    Self& WithEase(Ease ease, float overshoot = kDefaultOvershoot);
    Self& WithEase(const EaseCurve& curve);
    Self& WithEase(std::function<float(float)> ease);
    // `count` runs in all (1 once, -1 endless).
    Self& WithLoops(int count, LoopType type = LoopType::Restart);
    Self& WithId(std::string id);
    Self& WithId(int id);
    // Ties the tween to an object: KillByTarget finds it, and it ends silently when the object is destroyed.
    Self& WithTarget(Object& target);
    // Runs on real time, ignoring the time scale.
    Self& WithUnscaledTime(bool unscaled = true);
    // Killed when complete (default true); false keeps it for Restart and Rewind.
    Self& WithAutoKill(bool autoKill);
    // Starts playing on its own (default true); false creates it paused.
    Self& WithAutoPlay(bool autoPlay);

    // ---- callbacks (each replaces the one set before) ----
    Self& OnStart(std::function<void()> fn);         // when it leaves its delay (again after Restart/Rewind)
    Self& OnUpdate(std::function<void()> fn);        // each frame it moves, after the values are set
    Self& OnStepComplete(std::function<void()> fn);  // each loop completed
    Self& OnComplete(std::function<void()> fn);      // when the last loop completed
    Self& OnKill(std::function<void()> fn);          // when killed (auto-kill included; not for a lost target)
    Self& OnPlay(std::function<void()> fn);          // when Play or Restart sets a paused tween going
    Self& OnPause(std::function<void()> fn);         // when Pause or Rewind stops a playing tween

    // ---- control ----
    void Play();     // resumes; a completed tween stays complete (use Restart)
    void Pause();
    void Restart();  // back to the start, delay included, and plays
    void Rewind();   // back to the start values, paused
    void Complete();  // jumps to the end with OnComplete (an endless one ends its current loop)
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed() const;   // seconds into the timeline, delay included
    float Duration() const;  // one loop, in seconds
    int CompletedLoops() const;

    // The same tween (two dead handles of one tween stay equal).
    friend bool operator==(const TweenControls& a, const TweenControls& b) {
        return a._key == b._key && a._link == b._link;
    }

protected:
    TweenControls() = default;
    TweenControls(std::shared_ptr<detail::ManagerLink> link, std::uint64_t key)
        : _link(std::move(link)), _key(key) {}

    detail::TimelineNode* Node() const;
    TweenManager* Manager() const { return _link ? _link->manager : nullptr; }
    Self& This() { return static_cast<Self&>(*this); }

    std::shared_ptr<detail::ManagerLink> _link;
    std::uint64_t _key = 0;

    friend class Sequence;
    friend class TweenManager;
};

}  // namespace engine::tween
