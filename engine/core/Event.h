// Event.h — multicast callback lists with delegate semantics.
//
// Add appends; Remove takes out the last equal handler (same object and member function, or the id Add
// returned); Raise runs a snapshot of the list in add order, so handlers added or removed while it runs take
// effect from the next raise. A handler that throws stops the raise and the exception reaches the raiser.
// The list is copy-on-write: a raise costs one reference count, not a copy of the handlers.
//
// Static events are declared with a name, `static inline engine::Event<int> OnAlienZapped{"LevelManager::OnAlienZapped"}`;
// named events join a process-wide list so tests can check that every subscriber removed itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

namespace detail {

// Identity of a handler: who and which member function; lambdas get a unique id instead.
struct HandlerKey {
    const void* object = nullptr;
    std::array<unsigned char, 16> member{};
    std::size_t memberSize = 0;
    const std::type_info* memberType = nullptr;
    long long id = 0;

    bool operator==(const HandlerKey& o) const {
        if (id != 0 || o.id != 0) return id == o.id;
        return object == o.object && memberSize == o.memberSize && memberType && o.memberType &&
               *memberType == *o.memberType && std::memcmp(member.data(), o.member.data(), memberSize) == 0;
    }

    template <class M>
    static HandlerKey Of(const void* object, M method) {
        static_assert(sizeof(M) <= 16, "member function pointer too large");
        HandlerKey k;
        k.object = object;
        std::memcpy(k.member.data(), &method, sizeof(M));
        k.memberSize = sizeof(M);
        k.memberType = &typeid(M);
        return k;
    }
};

long long NextHandlerId();

class StaticEventBase {
public:
    virtual ~StaticEventBase() = default;
    virtual std::size_t HandlerCount() const = 0;
    virtual void ClearHandlers() = 0;
    const char* StaticName() const { return _staticName; }

protected:
    const char* _staticName = nullptr;
};

void RegisterStaticEvent(StaticEventBase* e);
void UnregisterStaticEvent(StaticEventBase* e);

}  // namespace detail

// The names of static events that still hold handlers; empty when every subscriber cleaned up.
std::vector<std::string> StaticEventsWithHandlers();
// Drops every static event's handlers (after a failed test, so one leak does not cascade).
void ClearAllStaticEvents();

// Returned by Add for a handler that has no object identity (a lambda); pass it to Remove.
struct HandlerId {
    long long value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const HandlerId&) const = default;
};

template <class... Args>
class Event final : public detail::StaticEventBase {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    explicit Event(const char* staticName) {
        _staticName = staticName;
        detail::RegisterStaticEvent(this);
    }
    ~Event() override {
        if (_staticName) detail::UnregisterStaticEvent(this);
    }
    // Copies share the handler list as it is now (copy-on-write); a copy is never a named static event.
    Event(const Event& other) : _handlers(other._handlers) {}
    Event(Event&& other) noexcept : _handlers(std::move(other._handlers)) {}
    Event& operator=(const Event& other) {
        _handlers = other._handlers;
        return *this;
    }
    Event& operator=(Event&& other) noexcept {
        _handlers = std::move(other._handlers);
        return *this;
    }

    HandlerId Add(Function fn) {
        detail::HandlerKey key;
        key.id = detail::NextHandlerId();
        Append({key, std::move(fn)});
        return HandlerId{key.id};
    }

    template <class T, class R, class... P>
    void Add(T* object, R (T::*method)(P...)) {
        Append({detail::HandlerKey::Of(object, method),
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
        std::shared_ptr<const List> snapshot = _handlers;
        if (!snapshot) return;
        for (const auto& h : *snapshot) h.fn(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    std::size_t HandlerCount() const override { return _handlers ? _handlers->size() : 0; }
    bool Empty() const { return HandlerCount() == 0; }
    void Clear() { _handlers.reset(); }
    void ClearHandlers() override { Clear(); }

private:
    struct Handler {
        detail::HandlerKey key;
        Function fn;
    };
    using List = std::vector<Handler>;

    void Append(Handler h) {
        auto next = std::make_shared<List>();
        if (_handlers) {
            next->reserve(_handlers->size() + 1);
            *next = *_handlers;
        }
        next->push_back(std::move(h));
        _handlers = std::move(next);
    }

    bool RemoveKey(const detail::HandlerKey& key) {
        if (!_handlers) return false;
        for (std::size_t i = _handlers->size(); i-- > 0;) {
            if ((*_handlers)[i].key == key) {
                auto next = std::make_shared<List>(*_handlers);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                if (next->empty())
                    _handlers.reset();
                else
                    _handlers = std::move(next);
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<const List> _handlers;
};

}  // namespace engine
