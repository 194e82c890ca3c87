/*
 * Stores entries in a vector searched from the front, and keeps keys unique by sending each
 * insertion through Set.
 */
#include "toolkit/events_observer/EventPayload.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace toolkit {

namespace {
std::string Readable(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, so free must release it; if demangling fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

EventPayload::EventPayload(std::initializer_list<Item> items) {
    _entries.reserve(items.size());
    // Set makes a repeated key overwrite in place: a=1, b=2, a=3 ends as a=3, b=2.
    for (const auto& item : items) Set(item.key, item.value);
}

void EventPayload::Set(std::string_view key, std::any value) {
    if (std::any* present = Find(key)) {
        *present = std::move(value);
        return;
    }
    // Appending can move the vector's storage, so pointers and references from Find or Get must
    // not be used after a new key is set.
    _entries.emplace_back(std::string(key), std::move(value));
}

const std::any* EventPayload::Find(std::string_view key) const {
    for (const auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

std::any* EventPayload::Find(std::string_view key) {
    for (auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

const EventPayload& EventPayload::Require(const EventPayload* data, std::string_view eventName) {
    if (!data) throw PayloadError("The event '" + std::string(eventName) + "' came without a payload");
    return *data;
}

void EventPayload::ThrowWrongType(std::string_view key, const std::any& value, const std::type_info& wanted) {
    const std::string held = value.has_value() ? Readable(value.type()) : std::string("null");
    throw PayloadError("The payload value of '" + std::string(key) + "' is " + held + ", not " + Readable(wanted));
}

}  // namespace toolkit
