// Task.h — awaitable tasks that run on the main thread.
//
//   engine::Task<int> LoadCount() {
//       co_await engine::Delay(100);        // game-time milliseconds, resumed by the frame loop
//       co_return 3;
//   }
//
// A task starts at once and runs until its first await, like an async method. Awaiting a finished task
// returns its value or rethrows its error. Forget() marks a fire-and-forget task: its error is logged.
// The runtime owns suspended task frames: those still suspended when it shuts down are destroyed then.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

// Cancellation travels as an ordinary task error, so a cancelled task reports IsFaulted() and
// awaiting it throws this.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Timers and next-frame callbacks of one runtime, run in the frame's coroutine phase.
class TaskScheduler {
public:
    // Keeps a reference to the clock, which must outlive the scheduler; Runtime declares its clock
    // first for that reason.
    explicit TaskScheduler(const TimeState& time) : _time(time) {}
    ~TaskScheduler();

    void At(double due, bool realtime, std::function<void()> callback);
    void AfterMilliseconds(int ms, bool realtime, std::function<void()> callback);
    void NextFrame(std::function<void()> callback);
    void Resume();
    std::size_t PendingCount() const { return _timers.size() + _nextFrame.size(); }

    // The key is the promise's address. A frame is entered when its coroutine is created and
    // leaves when the promise is destroyed.
    void RegisterFrame(void* key, std::coroutine_handle<> handle) { _frames[key] = handle; }
    void UnregisterFrame(void* key) { _frames.erase(key); }
    std::size_t SuspendedFrameCount() const { return _frames.size(); }
    void DestroyAll();

private:
    struct Timer {
        double due;
        bool realtime;
        long long seq;
        std::function<void()> callback;
    };
    const TimeState& _time;
    std::vector<Timer> _timers;
    std::vector<std::pair<long long, std::function<void()>>> _nextFrame;  // frame it was asked in
    std::unordered_map<void*, std::coroutine_handle<>> _frames;
    // Grows with each timer and breaks ties between equal due times.
    long long _seq = 0;
};

namespace detail {
TaskScheduler* CurrentTaskScheduler();
void LogForgottenTaskError(std::exception_ptr error);

// A coroutine suspended on a task. Resuming a destroyed frame is undefined behaviour, so Resume
// first checks the life token where the waiter has one.
struct Waiter {
    std::coroutine_handle<> handle;
    std::weak_ptr<void> life;  // empty for waiters that cannot be destroyed under us
    // Needed because an empty weak_ptr also reports expired; without the flag, untracked waiters
    // would never be resumed.
    bool tracked = false;
    void Resume() const {
        if (tracked && life.expired()) return;
        handle.resume();
    }
};

// The outcome shared by the coroutine's promise, Task copies and completion sources. It is held by
// shared_ptr, so it outlives the coroutine frame. For void, a monostate stands in as the value.
template <class T>
struct TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    bool done = false;
    std::optional<Value> value;
    std::exception_ptr error;
    bool forgotten = false;
    std::vector<Waiter> waiters;
    std::vector<std::function<void()>> continuations;

    void Complete() {
        // Set before anyone is resumed, so code that runs below and awaits this task again goes
        // straight through instead of joining a list that has already been taken.
        done = true;
        if (error && forgotten) LogForgottenTaskError(error);
        // Both lists are moved to locals because resumed code may touch this state. Waiting
        // coroutines run first, then the continuations, each in the order they were added.
        auto w = std::move(waiters);
        waiters.clear();
        auto c = std::move(continuations);
        continuations.clear();
        for (auto& waiter : w) waiter.Resume();
        for (auto& fn : c) fn();
    }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    // Only the promise owns this token, so weak references to it expire exactly when the coroutine
    // frame is destroyed.
    std::shared_ptr<int> life = std::make_shared<int>(0);
    // Captured at creation, so the frame unregisters from the scheduler it registered with even if
    // another runtime has become current. It may be null, in which case the frame is not tracked.
    TaskScheduler* scheduler = CurrentTaskScheduler();

    TaskPromiseBase() = default;
    ~TaskPromiseBase() {
        if (scheduler) scheduler->UnregisterFrame(this);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Copied to a local because the promise, and this awaiter with it, die in the next
            // statement. Nothing after destroy() may touch members.
            auto state = h.promise().state;
            // The frame goes before completion is announced, so it is already unregistered when
            // waiters run, and DestroyAll cannot destroy it a second time.
            h.destroy();
            state->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    // The error is only stored here; waiters see it after the final suspend calls Complete.
    void unhandled_exception() { state->error = std::current_exception(); }
};

template <class P>
Waiter MakeWaiter(std::coroutine_handle<P> h) {
    Waiter w{h, {}, false};
    // Promises with a life member, such as those of Task, are tracked; other coroutine types are
    // resumed without a check, so their frames must stay alive until then.
    if constexpr (requires { h.promise().life; }) {
        w.life = h.promise().life;
        w.tracked = true;
    }
    return w;
}
}  // namespace detail

// A copyable handle to a shared outcome. It does not own the coroutine: dropping every Task leaves
// the coroutine running, and its error goes unreported unless Forget was called.
template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::TaskPromiseBase<T> {
        Task get_return_object() {
            if (this->scheduler)
                this->scheduler->RegisterFrame(this, std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        template <class U>
        void return_value(U&& v)
            requires(!std::is_void_v<T>)
        {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state != nullptr; }
    // An empty task counts as done, though not as faulted or successful.
    bool IsDone() const { return !_state || _state->done; }
    bool IsFaulted() const { return _state && _state->done && _state->error; }
    bool IsCompletedSuccessfully() const { return _state && _state->done && !_state->error; }
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }

    // The result of a finished task; rethrows its error.
    decltype(auto) Result() const {
        // Unlike awaiting an empty Task<void>, which simply returns, this throws for any empty or
        // unfinished task.
        if (!_state || !_state->done) throw std::logic_error("Task has not finished");
        if (_state->error) std::rethrow_exception(_state->error);
        // The parentheses make decltype(auto) return a reference into the shared state, valid only
        // while something still holds that state.
        if constexpr (!std::is_void_v<T>) return (*_state->value);
    }

    // Fire and forget: an error is logged instead of lost.
    void Forget() const {
        if (!_state) return;
        _state->forgotten = true;
        // Covers a task that failed before this call; a later failure is logged by Complete. The
        // error stays stored, so awaiting the task still rethrows it.
        if (_state->done && _state->error) detail::LogForgottenTaskError(_state->error);
    }

    // Runs `fn` on completion (at once when already done).
    void OnCompleted(std::function<void()> fn) const {
        // When a coroutine finishes the task, fn runs inside a noexcept function, so it must not
        // throw.
        if (!_state || _state->done)
            fn();
        else
            _state->continuations.push_back(std::move(fn));
    }

    // Holds its own share of the state, so awaiting a temporary Task is fine after that Task is
    // gone.
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const { return !state || state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            // Several coroutines may await one task; each adds an entry here.
            state->waiters.push_back(detail::MakeWaiter(h));
        }
        decltype(auto) await_resume() const {
            if (!state) {
                if constexpr (std::is_void_v<T>)
                    return;
                else
                    throw std::logic_error("awaiting an empty task");
            }
            if (state->error) std::rethrow_exception(state->error);
            // Returns a copy because the awaiter may be the state's last owner, and because other
            // waiters may still need the value.
            if constexpr (!std::is_void_v<T>) return T(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

    // Already done when returned: no coroutine or scheduler is involved, and awaiting it does not
    // suspend.
    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->done = true;
        return Task(s);
    }
    static Task Completed()
        requires std::is_void_v<T>
    {
        auto s = std::make_shared<State>();
        s->value.emplace();
        s->done = true;
        return Task(s);
    }
    static Task FromException(std::exception_ptr error) {
        auto s = std::make_shared<State>();
        s->error = error;
        s->done = true;
        return Task(s);
    }

private:
    std::shared_ptr<State> _state;
};

// A promise type may not declare both return_value and return_void, so Task<void> needs its own.
template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
    Task get_return_object() {
        if (scheduler) scheduler->RegisterFrame(this, std::coroutine_handle<promise_type>::from_promise(*this));
        return Task(state);
    }
    // Fills the monostate, keeping a finished void task in the same shape as one with a value.
    void return_void() { this->state->value.emplace(); }
};

// Completes a task by hand from callback code. Copies share one state, which is why lambdas can
// capture it by value. Waiters run inside the call that completes it, before that call returns.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->done; }

    template <class U = T>
    bool TrySetResult(U&& value)
        requires(!std::is_void_v<T>)
    {
        // The first outcome wins: later attempts return false and change nothing, so competing
        // callbacks need no coordination.
        if (_state->done) return false;
        _state->value.emplace(std::forward<U>(value));
        _state->Complete();
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (_state->done) return false;
        _state->value.emplace();
        _state->Complete();
        return true;
    }
    template <class U = T>
    void SetResult(U&& value)
        requires(!std::is_void_v<T>)
    {
        // The strict form, for callers to whom a second completion is a logic error.
        if (!TrySetResult(std::forward<U>(value))) throw std::logic_error("task already completed");
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) throw std::logic_error("task already completed");
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->done) return false;
        _state->error = error;
        _state->Complete();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// The read side of a cancellation. A default-constructed token has no state: it never reports
// cancellation, and Register drops the callback.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs `fn` when cancelled (at once when already cancelled).
    void Register(std::function<void()> fn) const;

private:
    friend class CancellationTokenSource;
    struct State {
        bool cancelled = false;
        // Held until cancellation or until the state is freed, so whatever the callbacks capture
        // lives that long too.
        std::vector<std::function<void()>> callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> s) : _state(std::move(s)) {}
    std::shared_ptr<State> _state;
};

// The side that triggers cancellation. Tokens share its state, so they remain usable after the
// source is destroyed.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel();
    // Trips the token after `ms` milliseconds of real time, on the main thread.
    void CancelAfter(int ms);

private:
    std::shared_ptr<CancellationToken::State> _state;
};

// Game-time delay (follows the time scale); ends with OperationCanceledException when cancelled.
Task<void> Delay(int milliseconds, CancellationToken token = {});
// Real-time delay (ignores the time scale).
Task<void> DelayRealtime(int milliseconds, CancellationToken token = {});
// Resumes in the next frame's coroutine phase.
Task<void> NextFrame();
// Waits for every task; the first error (in list order) propagates.
Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace engine
