// Object.h — the base of everything the engine can destroy, and Ref<T>, the weak handle to it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Thrown when code calls into an object through a Ref after the object was destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }

    // True once the object is gone (destruction takes effect at the end of a frame).
    bool IsDestroyed() const { return !_life->alive; }
    // True from the Destroy call until the object is gone.
    bool IsDestroyPending() const { return _destroyPending; }

    const std::shared_ptr<detail::LifeToken>& LifeToken() const { return _life; }

    // Counts every object that has gone, in any runtime: while it stands still, no Ref has turned null, so
    // a caller that checked its Refs at one count need not check them again.
    static std::uint64_t Deaths() { return s_deaths; }

protected:
    void MarkDead() {
        if (_life->alive) ++s_deaths;
        _life->alive = false;
    }
    std::string _name;

private:
    friend class Runtime;
    friend class GameObject;
    friend class Component;
    static inline std::uint64_t s_deaths = 0;
    std::shared_ptr<detail::LifeToken> _life;
    int _instanceId;
    bool _destroyPending = false;
};

// A weak handle: reads null once its object is destroyed. Calling through a dead Ref throws
// MissingReferenceException, which the engine's callbacks log; it never touches freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when the Ref was set to an object that has since been destroyed.
    bool WasDestroyed() const { return _life && !_life->alive; }

    void Reset(T* object = nullptr) {
        _ptr = object;
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);  // an interface implemented by an Object
        _life = base ? base->LifeToken() : nullptr;
        if (!base) _ptr = nullptr;
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* p = Get();
        if (!p) {
            if (WasDestroyed())
                throw MissingReferenceException(std::string("The object of type '") + typeid(T).name() +
                                                "' has been destroyed but you are still trying to access it.");
            throw MissingReferenceException(std::string("The reference of type '") + typeid(T).name() +
                                            "' is not set.");
        }
        return *p;
    }

    T* _ptr = nullptr;
    std::shared_ptr<detail::LifeToken> _life;
};

}  // namespace engine
