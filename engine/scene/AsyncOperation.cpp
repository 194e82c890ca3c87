/*
 * Completes a shared operation once: callbacks and tasks wait in the common State until Finish()
 * marks it done, raises the event and then runs them in order. Those added later complete at once.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
template <class F>
void Guarded(F&& fn) {
    if (Runtime* rt = Runtime::CurrentOrNull())
        rt->Guard(fn);
    else
        fn();
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> fn) const {
    if (_state->done)
        fn();
    else
        _state->continuations.push_back(std::move(fn));
}

engine::Task<void> AsyncOperation::Task() const {
    TaskCompletionSource<void> source;
    if (_state->done)
        source.SetResult();
    else
        _state->continuations.push_back([source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

void AsyncOperation::Finish(std::string error) {
    if (_state->done) return;
    auto keep = _state;  // a handler may drop the last copy
    keep->error = std::move(error);
    keep->progress = 1;
    // Set before any handler runs, so a handler that calls OnCompleted() has its callback run at
    // once instead of queued.
    keep->done = true;
    AsyncOperation self = *this;
    Guarded([&] { keep->completed.Raise(self); });
    auto pending = std::move(keep->continuations);
    keep->continuations.clear();
    for (auto& fn : pending) Guarded(fn);
}

}  // namespace engine
