#include "engine/tween/detail/TimelineNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine::tween::detail {

namespace {
// A very short endless loop must not stall a frame: past this many loops in one step, the rest are skipped.
constexpr int kMaxLoopsPerStep = 100;
}  // namespace

const NodeExtras TimelineNode::kNoExtras;

NodeExtras& TimelineNode::EditExtras() {
    if (!_extras) _extras = std::make_unique<NodeExtras>();
    return *_extras;
}

bool TimelineNode::Call(const std::function<void()>& fn, unsigned epoch) {
    // A copy: the callback may replace itself.
    auto call = fn;
    try {
        call();
    } catch (...) {
        Debug::LogCurrentException("tween callback");
    }
    return !Interrupted(epoch);
}

void TimelineNode::GotoEnd() {
    if (EffectiveLoops() < 0) _loopsOverride = _completedLoops + 1;
    Goto(TotalLength(), true);
}

void TimelineNode::Goto(double position, bool fire) {
    if (_killed) return;
    position = std::clamp(position, 0.0, TotalLength());
    const double previous = _position;
    // Nothing to do when standing still; a zero-length node stands at 0 even after it ran, so a silent
    // move there still rewinds it.
    if (position == previous && (fire ? _startFired : (!_startFired && !_complete))) return;
    const unsigned epoch = ++_epoch;
    _position = position;

    const double delay = options.delay;
    if (position < delay || (position <= 0.0 && !fire)) {
        // Back before the start (rewind, restart, a sequence going round again): start values, and the
        // callbacks fire again on the next run.
        if (_captured && (previous > position || _startFired || _complete)) RenderStart();
        _startFired = false;
        _complete = false;
        _completedLoops = 0;
        _loopsOverride = 0;
        return;
    }
    if (!_captured) {
        if (!fire) return;  // only a real run takes start values
        _captured = true;
        Capture();
        if (Interrupted(epoch)) return;
    }
    if (fire && !_startFired) {
        _startFired = true;
        // Looked at even without a callback: nothing above has checked the target since this move began.
        Invoke(Callbacks().onStart, epoch);
        if (Interrupted(epoch)) return;
    }

    const double length = LoopLength();
    const int loops = EffectiveLoops();
    const double t = position - delay;
    int done = 0;
    int loop = 0;
    double local = 0.0;
    bool atEnd = false;
    if (!(length > 0.0)) {
        done = 1;
        atEnd = true;
    } else {
        const double n = std::floor(t / length);
        if (loops > 0 && n >= loops) {
            done = loops;
            loop = loops - 1;
            local = length;
            atEnd = true;
        } else {
            done = static_cast<int>(std::min(n, static_cast<double>(kMaxLoopIndex)));
            loop = done;
            local = t - n * length;
        }
    }

    int crossed = 0;
    if (done > _completedLoops) {
        crossed = done - _completedLoops;
        int first = _completedLoops;
        if (crossed > kMaxLoopsPerStep) first = done - kMaxLoopsPerStep;
        for (int k = first; k < done; ++k) {
            FinishLoop(k, loops < 0 || k + 1 < loops, fire);
            if (Interrupted(epoch)) return;
        }
        crossed = std::min(crossed, kMaxLoopsPerStep);
    } else if (done < _completedLoops) {
        // Backwards over loop ends: from the start, silently, up to the loop we land in.
        RenderStart();
        for (int k = 0; k < done && !Interrupted(epoch); ++k) FinishLoop(k, true, false);
        if (Interrupted(epoch)) return;
    }
    _completedLoops = done;

    Render(loop, local, fire);
    if (Interrupted(epoch)) return;
    if (!fire) {
        _complete = atEnd;
        return;
    }
    if (!Invoke(Callbacks().onUpdate, epoch)) return;
    for (int i = 0; i < crossed; ++i)
        if (!Invoke(Callbacks().onStepComplete, epoch)) return;
    if (atEnd && !_complete) {
        _complete = true;
        _playing = false;
        if (!Invoke(Callbacks().action, epoch)) return;
        Invoke(Callbacks().onComplete, epoch);
    }
}

}  // namespace engine::tween::detail
