// Coroutine.h — timed sequences owned by a behaviour, advanced by the frame loop.
//
//   engine::Coroutine Blink() {
//       while (true) { Toggle(); co_yield engine::WaitForSeconds{0.5f}; }
//   }
//   auto handle = StartCoroutine(Blink());
//
// A coroutine runs its first step inside StartCoroutine. It yields `nullptr` (next frame), WaitForEndOfFrame,
// WaitForSeconds (scaled time), WaitForSecondsRealtime, WaitUntil, WaitWhile, another Coroutine (run nested,
// its first step at once; the parent continues when it ends), or a Task (resumes once the task is done).
// A resumption never happens in the frame of the yield, except WaitForEndOfFrame, which resumes at that
// frame's end. A Coroutine object is a shared handle to one sequence, so it can be kept to stop it later.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Coroutine;

namespace detail {
struct NextFrameYield {};
struct CoroutineFrame;
using CoroutineYield = std::variant<std::monostate, NextFrameYield, WaitForEndOfFrame, WaitForSeconds,
                                    WaitForSecondsRealtime, WaitUntil, WaitWhile, std::shared_ptr<CoroutineFrame>>;
}  // namespace detail

class Coroutine {
public:
    struct promise_type {
        detail::CoroutineYield pending;
        std::exception_ptr error;

        Coroutine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            pending = detail::NextFrameYield{};
            return {};
        }
        template <class W>
            requires(std::is_same_v<W, WaitForEndOfFrame> || std::is_same_v<W, WaitForSeconds> ||
                     std::is_same_v<W, WaitForSecondsRealtime> || std::is_same_v<W, WaitUntil> ||
                     std::is_same_v<W, WaitWhile>)
        std::suspend_always yield_value(W wait) {
            pending = std::move(wait);
            return {};
        }
        std::suspend_always yield_value(Coroutine nested);
        // Anything with IsDone() (a task, an asynchronous operation): resumes once it reports done.
        template <class Op>
            requires requires(const Op& op) {
                { op.IsDone() } -> std::convertible_to<bool>;
            }
        std::suspend_always yield_value(Op op) {
            pending = WaitUntil{[op = std::move(op)] { return static_cast<bool>(op.IsDone()); }};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    bool IsValid() const { return _frame != nullptr; }
    bool IsDone() const;
    bool operator==(const Coroutine& o) const { return _frame == o._frame; }

private:
    friend class CoroutineScheduler;
    explicit Coroutine(std::shared_ptr<detail::CoroutineFrame> frame) : _frame(std::move(frame)) {}
    std::shared_ptr<detail::CoroutineFrame> _frame;
};

namespace detail {
struct CoroutineFrame {
    Coroutine::Handle handle;
    bool started = false;
    explicit CoroutineFrame(Coroutine::Handle h) : handle(h) {}
    ~CoroutineFrame() {
        if (handle) handle.destroy();
    }
    CoroutineFrame(const CoroutineFrame&) = delete;
    CoroutineFrame& operator=(const CoroutineFrame&) = delete;
};
}  // namespace detail

inline Coroutine Coroutine::promise_type::get_return_object() {
    return Coroutine(std::make_shared<detail::CoroutineFrame>(Handle::from_promise(*this)));
}

inline std::suspend_always Coroutine::promise_type::yield_value(Coroutine nested) {
    pending = nested._frame;
    return {};
}

inline bool Coroutine::IsDone() const { return !_frame || _frame->handle.done(); }

// Identifies one started sequence; empty when a start was refused.
struct CoroutineHandle {
    long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

}  // namespace engine
