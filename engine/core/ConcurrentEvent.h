// ConcurrentEvent.h — a multicast callback list whose handlers may be added and removed from any thread.
//
// The handler list is immutable once built: Add and Remove build a new list and swap it in with a compare-and-swap,
// retried until no other change came between, so no change is ever lost. Raise runs a snapshot of the list in add
// order: a handler removed on another thread while a raise runs may still run once in that raise. Otherwise it is
// an engine::Event: Remove takes out the last equal handler (same object and member function, or the id Add
// returned), a handler that throws stops the raise and its exception reaches the raiser, and a static event
// declared with a name joins the process-wide list that tests check for leftover handlers.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class ConcurrentEvent final : public detail::StaticEventBase {
public:
    using Function = std::function<void(Args...)>;

    ConcurrentEvent() = default;
    explicit ConcurrentEvent(const char* staticName) {
        _staticName = staticName;
        detail::RegisterStaticEvent(this);
    }
    ~ConcurrentEvent() override {
        if (_staticName) detail::UnregisterStaticEvent(this);
    }
    // Handlers belong to the one event they were added to.
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    HandlerId Add(Function fn) {
        detail::HandlerKey key;
        key.id = detail::NextHandlerId();
        Append(Handler{key, std::move(fn)});
        return HandlerId{key.id};
    }

    template <class T, class R, class... P>
    void Add(T* object, R (T::*method)(P...)) {
        Append(Handler{detail::HandlerKey::Of(object, method),
                       [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }});
    }

    bool Remove(HandlerId id) {
        detail::HandlerKey key;
        key.id = id.value;
        return RemoveKey(key);
    }

    template <class T, class R, class... P>
    bool Remove(T* object, R (T::*method)(P...)) {
        return RemoveKey(detail::HandlerKey::Of(object, method));
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _handlers.load();
        if (!snapshot) return;
        for (const auto& h : *snapshot) h.fn(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    std::size_t HandlerCount() const override {
        const std::shared_ptr<const List> snapshot = _handlers.load();
        return snapshot ? snapshot->size() : 0;
    }
    bool Empty() const { return HandlerCount() == 0; }
    void Clear() { _handlers.store(nullptr); }
    void ClearHandlers() override { Clear(); }

private:
    struct Handler {
        detail::HandlerKey key;
        Function fn;
    };
    using List = std::vector<Handler>;

    void Append(const Handler& handler) {
        std::shared_ptr<const List> current = _handlers.load();
        std::shared_ptr<const List> next;
        do {
            auto list = std::make_shared<List>();
            list->reserve((current ? current->size() : 0) + 1);
            if (current) list->insert(list->end(), current->begin(), current->end());
            list->push_back(handler);
            next = std::move(list);
        } while (!_handlers.compare_exchange_weak(current, next));
    }

    bool RemoveKey(const detail::HandlerKey& key) {
        std::shared_ptr<const List> current = _handlers.load();
        for (;;) {
            if (!current) return false;
            std::size_t i = current->size();
            while (i > 0 && !((*current)[i - 1].key == key)) --i;
            if (i == 0) return false;
            std::shared_ptr<const List> next;
            if (current->size() > 1) {
                auto list = std::make_shared<List>(*current);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i - 1));
                next = std::move(list);
            }
            if (_handlers.compare_exchange_weak(current, next)) return true;
        }
    }

    std::atomic<std::shared_ptr<const List>> _handlers;
};

}  // namespace engine
