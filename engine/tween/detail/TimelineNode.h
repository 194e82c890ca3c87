// TimelineNode.h — the state behind one tween or sequence: its options, callbacks and play position.
//
// Every node has the same timeline: a start delay, then `loops` loops of LoopLength() seconds. Goto moves
// the node to a position on that timeline; moving forward with `fire` runs the callbacks that the move
// passes, moving backward (rewind, a yoyo sequence running back) only sets values. The manager owns the
// nodes; handles reach them by key, and a sequence drives the nodes added to it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine::tween::detail {

// Read every step.
struct NodeOptions {
    float delay = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    bool relative = false;
    bool from = false;
    bool unscaledTime = false;
    bool autoKill = true;
};

struct NodeCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onPlay;
    std::function<void()> onPause;
    std::function<void()> action;  // a delayed call's own work, run just before onComplete
};

// What most nodes never get, made the first time something is set in it.
struct NodeExtras {
    NodeCallbacks callbacks;
    std::function<float(float)> customEase;  // wins over options.ease when set
    std::string stringId;
    bool hasStringId = false;
    int intId = 0;
    bool hasIntId = false;
};

// A step reads only the node's first two cache lines: the play state, the options and, for a tween, the
// track pointer. Aligned to a line, so that the track made with a tween starts on the next one.
class alignas(64) TimelineNode {
    TimelineNode* _parent = nullptr;
    double _position = 0.0;
    mutable std::uint64_t _aliveAtDeaths = kNotSeenAlive;
    std::unique_ptr<NodeExtras> _extras;
    unsigned _epoch = 0;
    int _completedLoops = 0;
    int _loopsOverride = 0;  // set by GotoEnd on an endless node
    float _loopLength = 0.0f;
    bool _playing = true;
    bool _captured = false;
    bool _startFired = false;
    bool _complete = false;
    bool _killed = false;
    bool _hasTarget = false;
    bool _isSequence = false;

public:
    virtual ~TimelineNode() = default;
    TimelineNode(const TimelineNode&) = delete;
    TimelineNode& operator=(const TimelineNode&) = delete;

    NodeOptions options;
    // As set; all empty when nothing was.
    const NodeExtras& Extras() const { return _extras ? *_extras : kNoExtras; }
    NodeExtras& EditExtras();
    const NodeCallbacks& Callbacks() const { return Extras().callbacks; }
    NodeCallbacks& EditCallbacks() { return EditExtras().callbacks; }

    bool IsSequence() const { return _isSequence; }
    float LoopLength() const { return _loopLength; }
    // The loops that will run: endless is -1; a node of zero length runs once, whatever it was told.
    int EffectiveLoops() const {
        if (!(LoopLength() > 0.0f)) return 1;
        if (_loopsOverride > 0) return _loopsOverride;
        if (options.loops < 0) return -1;
        return std::max(1, options.loops);
    }
    // Delay plus all loops; infinity for an endless node.
    double TotalLength() const {
        const int loops = EffectiveLoops();
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return static_cast<double>(options.delay) + static_cast<double>(LoopLength()) * loops;
    }

    void Goto(double position, bool fire);
    // Jumps to the end with callbacks; an endless node ends at the end of its current loop.
    void GotoEnd();
    // The target (or the object a tween writes to) was destroyed. A Ref only turns null when some object
    // dies, so the Refs are looked at again only after Object::Deaths() moved on from when they were last
    // seen alive.
    bool TargetLost() const {
        const std::uint64_t deaths = Object::Deaths();
        if (deaths == _aliveAtDeaths) return false;
        if (TargetGone()) return true;
        _aliveAtDeaths = deaths;
        return false;
    }
    // For KillByTarget; the node dies silently with it.
    void SetTarget(Object& target) {
        _target = Ref<Object>(target);
        _hasTarget = true;
        _aliveAtDeaths = kNotSeenAlive;
    }
    bool HasTarget(const Object& target) const { return _hasTarget && _target.Get() == &target; }

    std::uint64_t Key() const { return _key; }
    void SetKey(std::uint64_t key) { _key = key; }
    double Position() const { return _position; }
    bool Playing() const { return _playing; }
    void SetPlaying(bool playing) { _playing = playing; }
    // True once the node has left its delay for the first time (its start values are taken).
    bool Started() const { return _captured; }
    bool IsComplete() const { return _complete; }
    int CompletedLoops() const { return _completedLoops; }
    bool Killed() const { return _killed; }
    void MarkKilled() { _killed = true; }
    TimelineNode* Parent() const { return _parent; }
    void SetParent(TimelineNode* parent) { _parent = parent; }

protected:
    // Sequences say so when made, so that the manager tells a tween from one without a virtual call.
    explicit TimelineNode(bool isSequence) : _isSequence(isSequence) {}

    // Looks through the Refs: the target, or for a tween the object its track writes to, is gone.
    virtual bool TargetGone() const { return _hasTarget && !_target.Get(); }
    // Called once, when the node first leaves its delay: take start values.
    virtual void Capture() {}
    // Shows the node at `local` seconds into loop `loop`.
    virtual void Render(int loop, double local, bool fire) = 0;
    // Called when loop `loop` has been run through; `hasNext` when another loop follows.
    virtual void FinishLoop(int /*loop*/, bool /*hasNext*/, bool /*fire*/) {}
    // Shows the very start of the timeline, silently.
    virtual void RenderStart() = 0;

    void SetLoopLength(float seconds) { _loopLength = seconds; }
    // Most run steps of a started node land in the loop it is already in: nothing starts, no loop ends
    // and nothing completes, so the step only renders and runs onUpdate. Such a step moves the node to
    // `position` as Goto would and gives what to render; any other move returns false and changes nothing.
    bool EnterWithinLoop(double position, int& loop, double& local);
    // The rest of that step once rendered, as Goto ends it.
    void FinishWithinLoop(unsigned epoch) {
        if (!Interrupted(epoch)) Invoke(Callbacks().onUpdate, epoch);
    }
    float EaseProgress(float t) const {
        if (_extras && _extras->customEase) return _extras->customEase(t);
        return EvaluateEase(options.ease, t, options.overshoot);
    }
    unsigned Epoch() const { return _epoch; }
    // The node was killed, moved by a nested call (a callback restarting it), or lost its target.
    bool Interrupted(unsigned epoch) const { return _killed || _epoch != epoch || TargetLost(); }
    // Runs a callback into game code (an exception is logged); false when the node was interrupted by it.
    // An empty one runs nothing and so interrupts nothing.
    bool Invoke(const std::function<void()>& fn, unsigned epoch) { return !fn || Call(fn, epoch); }

private:
    static constexpr int kMaxLoopIndex = std::numeric_limits<int>::max() - 1;
    static constexpr std::uint64_t kNotSeenAlive = ~std::uint64_t{0};
    static const NodeExtras kNoExtras;
    bool Call(const std::function<void()>& fn, unsigned epoch);

    std::uint64_t _key = 0;
    Ref<Object> _target;
};

inline bool TimelineNode::EnterWithinLoop(double position, int& loop, double& local) {
    // Goto's arithmetic, so that the values are the same.
    if (_killed || !_startFired) return false;
    const double length = LoopLength();
    if (!(length > 0.0)) return false;
    const int loops = EffectiveLoops();
    position = std::clamp(position, 0.0, TotalLength());
    const double delay = options.delay;
    if (position == _position || position < delay) return false;
    const double t = position - delay;
    const double q = t / length;
    // q is at least 0 here, so below the loop cap truncating is Goto's floor, and its cap does nothing.
    if (!(q < kMaxLoopIndex)) return false;
    const int done = static_cast<int>(q);
    if ((loops > 0 && done >= loops) || done != _completedLoops) return false;
    const double n = done;
    ++_epoch;
    _position = position;
    loop = done;
    local = t - n * length;
    return true;
}

}  // namespace engine::tween::detail
