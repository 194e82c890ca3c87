/*
 * Runs the timers, next-frame callbacks and cancellation behind the awaitable tasks. Delay and
 * NextFrame each hand a callback to the current runtime's scheduler that completes a
 * TaskCompletionSource; when Resume runs it, the coroutines waiting on that task continue inside
 * the call. Cancellation reaches the same completion source by another route, and whichever comes
 * first settles the task.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

TaskScheduler::~TaskScheduler() { DestroyAll(); }

void TaskScheduler::At(double due, bool realtime, std::function<void()> callback) {
    _timers.push_back({due, realtime, ++_seq, std::move(callback)});
}

void TaskScheduler::AfterMilliseconds(int ms, bool realtime, std::function<void()> callback) {
    double now = realtime ? _time.realtimeSinceStartup : _time.time;
    // Negative delays count as zero. With the clock at 2.0, 250 ms gives a due time of 2.25.
    At(now + std::max(0, ms) / 1000.0, realtime, std::move(callback));
}

void TaskScheduler::NextFrame(std::function<void()> callback) {
    _nextFrame.emplace_back(_time.frameCount, std::move(callback));
}

void TaskScheduler::Resume() {
    // Due timers in due order (then in the order they were set); callbacks may set new ones.
    std::vector<Timer> due;
    auto isDue = [this](const Timer& t) {
        // The small slack lets a timer fire when rounding leaves the clock just short of its due
        // time.
        return (t.realtime ? _time.realtimeSinceStartup : _time.time) + 1e-9 >= t.due;
    };
    // Due timers leave the list before any callback runs, so a callback can add timers without
    // disturbing this loop. A zero-delay timer set by a callback therefore waits for the next
    // Resume.
    auto it = std::stable_partition(_timers.begin(), _timers.end(), [&](const Timer& t) { return !isDue(t); });
    std::move(it, _timers.end(), std::back_inserter(due));
    _timers.erase(it, _timers.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    std::vector<std::function<void()>> frame;
    for (auto f = _nextFrame.begin(); f != _nextFrame.end();) {
        // A callback requested in frame 10 stays queued while frameCount is 10 and runs once it
        // reads 11, even if it was requested before this phase.
        if (f->first < _time.frameCount) {
            frame.push_back(std::move(f->second));
            f = _nextFrame.erase(f);
        } else {
            ++f;
        }
    }
    for (auto& t : due) {
        try {
            t.callback();
        } catch (...) {
            Debug::LogCurrentException();
        }
    }
    for (auto& fn : frame) {
        try {
            fn();
        } catch (...) {
            Debug::LogCurrentException();
        }
    }
}

// Destroys the remaining coroutine frames without resuming them. Each entry is erased before its
// frame is destroyed, because the promise destructor also unregisters itself, and begin() is
// fetched afresh since destroying one frame may change the map.
void TaskScheduler::DestroyAll() {
    _timers.clear();
    _nextFrame.clear();
    while (!_frames.empty()) {
        auto it = _frames.begin();
        auto handle = it->second;
        _frames.erase(it);
        handle.destroy();
    }
}

namespace detail {
void LogForgottenTaskError(std::exception_ptr error) {
    try {
        // Rethrown so that the logger, which reads the exception being handled, has one to read.
        std::rethrow_exception(error);
    } catch (...) {
        Debug::LogCurrentException();
    }
}
}  // namespace detail

void CancellationToken::Register(std::function<void()> fn) const {
    if (!_state) return;
    if (_state->cancelled)
        fn();
    else
        _state->callbacks.push_back(std::move(fn));
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<CancellationToken::State>()) {}

void CancellationTokenSource::Cancel() {
    if (_state->cancelled) return;
    // Set before the callbacks run, so a callback that registers another gets it run at once and a
    // nested Cancel returns early.
    _state->cancelled = true;
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& fn : callbacks) fn();
}

void CancellationTokenSource::CancelAfter(int ms) {
    // The timer holds the state weakly: if every source and token is gone by then, it does
    // nothing.
    std::weak_ptr<CancellationToken::State> weak = _state;
    Runtime::Current().Tasks().AfterMilliseconds(ms, true, [weak] {
        if (auto s = weak.lock()) {
            CancellationTokenSource source;
            // Points a temporary source at the shared state to reuse Cancel, including its check
            // for an earlier cancellation.
            source._state = s;
            source.Cancel();
        }
    });
}

namespace {
Task<void> DelayImpl(int ms, bool realtime, CancellationToken token) {
    TaskCompletionSource<void> tcs;
    if (token.IsCancellationRequested()) {
        tcs.TrySetCanceled();
        return tcs.GetTask();
    }
    // Timer and token compete for one completion source. If Delay(100) is cancelled after 40 ms,
    // the task ends then, and the timer's later TrySetResult just returns false.
    Runtime::Current().Tasks().AfterMilliseconds(ms, realtime, [tcs]() mutable { tcs.TrySetResult(); });
    token.Register([tcs]() mutable { tcs.TrySetCanceled(); });
    return tcs.GetTask();
}
}  // namespace

Task<void> Delay(int milliseconds, CancellationToken token) { return DelayImpl(milliseconds, false, token); }
Task<void> DelayRealtime(int milliseconds, CancellationToken token) { return DelayImpl(milliseconds, true, token); }

Task<void> NextFrame() {
    TaskCompletionSource<void> tcs;
    Runtime::Current().Tasks().NextFrame([tcs]() mutable { tcs.TrySetResult(); });
    return tcs.GetTask();
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    // The tasks are already running, so awaiting them in turn does not serialise them. A failure
    // is kept and the loop goes on, so no task is left unawaited.
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
