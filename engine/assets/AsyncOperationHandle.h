// AsyncOperationHandle.h — the handle of a keyed load or instantiation (see Addressables.h).
//
// It completes a frame or more after the request, never inside it. Then Status() is Succeeded or Failed, and
// Completed() is raised on the main thread. Wait for it with `co_await handle` in a Task (gives Result()), or
// `co_yield handle` in a Coroutine. Copies share one operation.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class Transform;

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace detail {

struct KeyedOperation : std::enable_shared_from_this<KeyedOperation> {
    virtual ~KeyedOperation() = default;

    std::string key;
    bool instantiate = false;
    Ref<Transform> parent;
    bool hasParent = false;
    std::function<bool(Object*)> accepts;  // is the loaded asset of the handle's type
    long long requestFrame = 0;

    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool released = false;
    std::string error;
    Ref<Object> result;
    std::string assetPath;  // the file inside the assets root, once found
    std::vector<std::function<void()>> continuations;

    // Marks it done and tells everyone waiting.
    void Finish();
    virtual void RaiseCompleted() = 0;
};

}  // namespace detail

template <class T>
class AsyncOperationHandle;

namespace detail {
template <class T>
struct TypedKeyedOperation final : KeyedOperation {
    Event<AsyncOperationHandle<T>> completed;
    void RaiseCompleted() override;
};
}  // namespace detail

template <class T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<detail::TypedKeyedOperation<T>> op) : _op(std::move(op)) {}

    bool IsValid() const { return _op != nullptr; }
    bool IsDone() const { return !_op || _op->done; }
    AsyncOperationStatus Status() const { return _op ? _op->status : AsyncOperationStatus::None; }
    // The asset or instance; null until done, after a failure, and once the instance was destroyed.
    T* Result() const { return _op ? dynamic_cast<T*>(_op->result.Get()) : nullptr; }
    // Why it failed; empty otherwise.
    const std::string& Error() const {
        static const std::string none;
        return _op ? _op->error : none;
    }
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    const std::string& Key() const {
        static const std::string none;
        return _op ? _op->key : none;
    }

    // Raised once, at completion, with the handle. A handler added after completion is never called: use
    // OnCompleted for that.
    Event<AsyncOperationHandle>& Completed() const {
        if (!_op) throw std::logic_error("Completed of an invalid AsyncOperationHandle");
        return _op->completed;
    }
    // Runs `fn` at completion, or at once when already done.
    void OnCompleted(std::function<void(const AsyncOperationHandle&)> fn) const {
        if (!_op) return;
        if (_op->done) {
            fn(*this);
            return;
        }
        // Weak: the operation owns its continuations.
        std::weak_ptr<detail::TypedKeyedOperation<T>> weak = _op;
        _op->continuations.push_back([weak, fn = std::move(fn)] {
            if (auto op = weak.lock()) fn(AsyncOperationHandle(op));
        });
    }

    // A task that ends with Result() (null after a failure; it does not throw).
    engine::Task<T*> Task() const {
        TaskCompletionSource<T*> source;
        if (!_op || _op->done) {
            source.SetResult(Result());
        } else {
            std::weak_ptr<detail::TypedKeyedOperation<T>> weak = _op;
            _op->continuations.push_back([weak, source]() mutable {
                auto op = weak.lock();
                source.TrySetResult(op ? AsyncOperationHandle(op).Result() : nullptr);
            });
        }
        return source.GetTask();
    }
    auto operator co_await() const { return Task().operator co_await(); }

    bool operator==(const AsyncOperationHandle& o) const { return _op == o._op; }
    const std::shared_ptr<detail::TypedKeyedOperation<T>>& Operation() const { return _op; }

private:
    std::shared_ptr<detail::TypedKeyedOperation<T>> _op;
};

namespace detail {
template <class T>
void TypedKeyedOperation<T>::RaiseCompleted() {
    completed.Raise(AsyncOperationHandle<T>(std::static_pointer_cast<TypedKeyedOperation<T>>(shared_from_this())));
}
}  // namespace detail

}  // namespace engine
