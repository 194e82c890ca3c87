// EventPayload.h — what a bus event carries: text keys to boxed values (integers, booleans, enumeration values,
// text), in insertion order. The raiser makes one and every handler of that raise gets the same object, so a
// handler sees what an earlier one changed. A value may be empty (a boxed null).
#pragma once

#include <any>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace toolkit {

// A handler read a key the payload lacks, a value of another type, or a payload that was not given.
class PayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Text is always boxed as std::string, so readers need only one text type.
template <class V>
std::any Box(V&& value) {
    using D = std::decay_t<V>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> || std::is_same_v<D, std::string_view>)
        return std::any(std::string(value));
    else
        return std::any(std::forward<V>(value));
}
}  // namespace detail

class EventPayload {
public:
    using Entry = std::pair<std::string, std::any>;
    struct Item {
        template <class V>
        Item(std::string_view k, V&& v) : key(k), value(detail::Box(std::forward<V>(v))) {}
        std::string key;
        std::any value;
    };

    EventPayload() = default;
    EventPayload(std::initializer_list<Item> items);

    // Overwrites the value of a present key in place, else appends the pair.
    void Set(std::string_view key, std::any value);
    template <class V>
        requires(!std::is_same_v<std::decay_t<V>, std::any>)
    void Set(std::string_view key, V&& value) {
        Set(key, detail::Box(std::forward<V>(value)));
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The boxed value, or null when the key is absent.
    const std::any* Find(std::string_view key) const;
    std::any* Find(std::string_view key);

    // The value as a T; throws PayloadError naming the key when it is absent or holds another type.
    template <class T>
    const T& Get(std::string_view key) const {
        const std::any* value = Find(key);
        if (!value) throw PayloadError("The payload has no key '" + std::string(key) + "'");
        const T* typed = std::any_cast<T>(value);
        if (!typed) ThrowWrongType(key, *value, typeid(T));
        return *typed;
    }
    // The value when the key holds a T, else null.
    template <class T>
    const T* TryGet(std::string_view key) const {
        const std::any* value = Find(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // For handlers that must have a payload: the payload, or PayloadError naming the event.
    static const EventPayload& Require(const EventPayload* data, std::string_view eventName);

private:
    [[noreturn]] static void ThrowWrongType(std::string_view key, const std::any& value, const std::type_info& wanted);

    std::vector<Entry> _entries;
};

}  // namespace toolkit
