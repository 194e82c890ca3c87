/*
 * Runs coroutines as stacks of nested sequences. Start pushes a new state and advances it at once;
 * later the two resume passes ask Ready about each state and advance those whose wait is over.
 * Stopping only sets a flag, and Sweep removes flagged states once no coroutine or pass is on the
 * call stack, so code inside a coroutine can start or stop others while the list is being walked.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Clearing in the body keeps the members alive while destroyed frames run the destructors of their
// locals.
CoroutineScheduler::~CoroutineScheduler() { Clear(); }

CoroutineHandle CoroutineScheduler::Start(Behaviour* owner, Coroutine coroutine) {
    // Copies of a Coroutine share one frame, so a second start would resume the same frame from
    // two stacks.
    if (!coroutine.IsValid() || coroutine._frame->started) {
        Debug::LogError("Coroutine couldn't be started: it is empty or was started before.");
        return {};
    }
    coroutine._frame->started = true;
    auto state = std::make_unique<State>();
    // Ids begin at 1, which leaves 0 to mean an empty handle.
    state->id = ++_nextId;
    state->owner = owner;
    state->stack.push_back(std::move(coroutine));
    // The state lives on the heap, so this reference holds even if the first step starts more
    // coroutines and the vector reallocates.
    State& s = *state;
    _states.push_back(std::move(state));
    CoroutineHandle handle{s.id};
    Advance(s);
    return handle;
}

// Resumes the innermost sequence until one yields a real wait or the stack runs empty. For
// example, a parent yields a child, the child ends in its first step and is popped, and the parent
// goes on, all within one call.
void CoroutineScheduler::Advance(State& s) {
    s.running = true;
    ++_resumeDepth;
    while (!s.stopped && !s.stack.empty()) {
        auto frame = s.stack.back()._frame;
        auto& promise = frame->handle.promise();
        promise.pending = std::monostate{};
        frame->handle.resume();
        if (promise.error) {
            // Rethrowing makes the stored exception the current one for the logger. The whole
            // stack stops, so a parent never continues after its nested sequence has thrown.
            auto error = promise.error;
            promise.error = nullptr;
            try {
                std::rethrow_exception(error);
            } catch (...) {
                Debug::LogCurrentException();
            }
            s.stopped = true;
            break;
        }
        // The step may have stopped its own sequence; whatever it yielded is then dropped.
        if (s.stopped) break;
        if (frame->handle.done()) {
            s.stack.pop_back();
            continue;  // the parent goes on at once
        }
        auto& pending = promise.pending;
        if (auto nested = std::get_if<std::shared_ptr<detail::CoroutineFrame>>(&pending)) {
            auto child = *nested;
            if (!child || child->started || child->handle.done()) {
                continue;  // nothing to wait for
            }
            child->started = true;
            s.stack.push_back(Coroutine(child));
            continue;
        }
        s.yieldFrame = _time.frameCount;
        s.predicate = nullptr;
        if (std::holds_alternative<WaitForEndOfFrame>(pending)) {
            s.wait = WaitKind::EndOfFrame;
        } else if (auto w = std::get_if<WaitForSeconds>(&pending)) {
            s.wait = WaitKind::GameTime;
            // A wait of 0.5 yielded at time 2.0 gives 2.5, and the first ordinary pass of a later
            // frame with time at or past 2.5 resumes it.
            s.until = _time.time + w->seconds;
        } else if (auto r = std::get_if<WaitForSecondsRealtime>(&pending)) {
            s.wait = WaitKind::RealTime;
            s.until = _time.realtimeSinceStartup + r->seconds;
        } else if (auto u = std::get_if<WaitUntil>(&pending)) {
            s.wait = WaitKind::Until;
            s.predicate = std::move(u->predicate);
        } else if (auto wh = std::get_if<WaitWhile>(&pending)) {
            s.wait = WaitKind::While;
            s.predicate = std::move(wh->predicate);
        } else {
            s.wait = WaitKind::NextFrame;
        }
        break;
    }
    if (s.stack.empty()) s.stopped = true;
    --_resumeDepth;
    s.running = false;
}

bool CoroutineScheduler::Ready(const State& s, bool endOfFrame) const {
    if (s.stopped || s.running) return false;
    if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
    // A yield in frame 10 is not resumed by an ordinary pass before frame 11, even if its time is
    // up or its predicate already holds.
    if (s.wait == WaitKind::EndOfFrame || s.yieldFrame >= _time.frameCount) return false;
    switch (s.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameTime: return _time.time >= s.until;
        case WaitKind::RealTime: return _time.realtimeSinceStartup >= s.until;
        // An empty predicate counts as fulfilled, so it cannot block the sequence forever.
        case WaitKind::Until: return !s.predicate || s.predicate();
        case WaitKind::While: return !s.predicate || !s.predicate();
        default: return false;
    }
}

void CoroutineScheduler::ResumeWhere(bool endOfFrame) {
    // Sequences started during this pass wait for the next one.
    std::size_t count = _states.size();
    // Predicates are caller code too; the raised depth keeps a Stop made inside one from erasing
    // states under this loop.
    ++_resumeDepth;
    for (std::size_t i = 0; i < count && i < _states.size(); ++i) {
        State& s = *_states[i];
        bool ready = false;
        try {
            ready = Ready(s, endOfFrame);
        } catch (...) {
            // A predicate that throws ends its own sequence, and the pass goes on to the next.
            Debug::LogCurrentException();
            s.stopped = true;
        }
        if (ready) Advance(s);
    }
    --_resumeDepth;
    Sweep();
}

void CoroutineScheduler::ResumeOrdinary() { ResumeWhere(false); }
void CoroutineScheduler::ResumeEndOfFrame() { ResumeWhere(true); }

void CoroutineScheduler::Sweep() {
    if (_resumeDepth > 0) return;
    // Moving the dead states out first: destroying a frame may run code that starts a coroutine.
    std::vector<std::unique_ptr<State>> dead;
    // The stable partition keeps the survivors in start order, which is also their resume order.
    auto it = std::stable_partition(_states.begin(), _states.end(), [](const auto& s) { return !s->stopped; });
    std::move(it, _states.end(), std::back_inserter(dead));
    _states.erase(it, _states.end());
}

// A running sequence that stops itself still runs on to its next yield, since only the flag
// changes here. An empty handle matches nothing.
void CoroutineScheduler::Stop(const Behaviour* owner, CoroutineHandle handle) {
    for (auto& s : _states)
        if (s->id == handle.id && s->owner == owner) s->stopped = true;
    Sweep();
}

// Only the root of a stack is compared, so passing a nested coroutine does not stop the sequence
// waiting for it.
void CoroutineScheduler::Stop(const Behaviour* owner, const Coroutine& coroutine) {
    for (auto& s : _states)
        if (s->owner == owner && !s->stack.empty() && s->stack.front() == coroutine) s->stopped = true;
    Sweep();
}

void CoroutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& s : _states)
        if (s->owner == owner) s->stopped = true;
    Sweep();
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const {
    for (auto& s : _states)
        if (s->id == handle.id) return !s->stopped;
    return false;
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_states.begin(), _states.end(), [](const auto& s) { return !s->stopped; }));
}

void CoroutineScheduler::Clear() {
    for (auto& s : _states) s->stopped = true;
    // The list is emptied before the frames die, so a destructor that calls back into the
    // scheduler finds a valid list.
    auto states = std::move(_states);
    _states.clear();
    states.clear();
}

}  // namespace engine
