// CoroutineScheduler.h — runs the coroutines of every behaviour of one runtime.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;

// Each state is a stack in which the innermost sequence runs and the outer ones wait for it. Ended
// states are only flagged until Sweep can drop them.
class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const TimeState& time) : _time(time) {}
    ~CoroutineScheduler();

    CoroutineHandle Start(Behaviour* owner, Coroutine coroutine);
    void Stop(const Behaviour* owner, CoroutineHandle handle);
    void Stop(const Behaviour* owner, const Coroutine& coroutine);
    void StopAll(const Behaviour* owner);
    bool IsRunning(CoroutineHandle handle) const;
    std::size_t RunningCount() const;

    void ResumeOrdinary();    // after Update
    void ResumeEndOfFrame();  // after rendering
    void Clear();

private:
    enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, While };
    struct State {
        long long id;
        const Behaviour* owner;
        std::vector<Coroutine> stack;  // the root first, the innermost nested sequence last
        WaitKind wait = WaitKind::None;
        // Measured in game time or in realtime since startup, depending on the wait kind.
        double until = 0;
        std::function<bool()> predicate;
        // Frame of the last yield; ordinary passes need a later one.
        long long yieldFrame = 0;
        bool stopped = false;
        bool running = false;
    };

    void Advance(State& state);
    bool Ready(const State& state, bool endOfFrame) const;
    void ResumeWhere(bool endOfFrame);
    void Sweep();

    // Held by reference, so the time state must outlive the scheduler.
    const TimeState& _time;
    std::vector<std::unique_ptr<State>> _states;
    long long _nextId = 0;
    // Above zero while a coroutine or a resume pass is on the call stack, which holds Sweep back.
    int _resumeDepth = 0;
};

}  // namespace engine
