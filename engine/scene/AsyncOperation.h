// AsyncOperation.h — a scene load or unload in progress (see SceneManager.h).
//
// Progress() rises over the frames of the operation and is 1 once IsDone(). Wait for it with `co_await *op` (or
// `co_await op` on the shared_ptr) in a Task, or `co_yield *op` in a Coroutine. Copies share one operation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {

class AsyncOperation {
public:
    struct State {
        float progress = 0;
        bool done = false;
        bool allowSceneActivation = true;
        std::string error;  // a load that failed (its content was broken): done, and nothing was loaded
        Event<AsyncOperation&> completed;
        std::vector<std::function<void()>> continuations;
    };

    AsyncOperation() : _state(std::make_shared<State>()) {}

    float Progress() const { return _state->progress; }
    bool IsDone() const { return _state->done; }
    // Cleared before the load reaches 0.9, it holds the scene there (ready, not yet made) until set again.
    bool AllowSceneActivation() const { return _state->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _state->allowSceneActivation = allow; }
    bool Failed() const { return !_state->error.empty(); }
    const std::string& Error() const { return _state->error; }

    // Raised once on the main thread when the operation is done.
    Event<AsyncOperation&>& Completed() const { return _state->completed; }
    // Runs `fn` when done, or at once when already done.
    void OnCompleted(std::function<void()> fn) const;

    // A task that ends when the operation is done (it does not throw for a failed load; see Failed()).
    engine::Task<void> Task() const;
    auto operator co_await() const { return Task().operator co_await(); }

    // Internal: driven by the SceneManager.
    void SetProgress(float progress) { _state->progress = progress; }
    void Finish(std::string error = {});
    State& GetState() const { return *_state; }

private:
    std::shared_ptr<State> _state;
};

inline auto operator co_await(const std::shared_ptr<AsyncOperation>& op) { return op->Task().operator co_await(); }

}  // namespace engine
