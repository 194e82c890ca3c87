// OrderedMap.h — a small map from text that keeps insertion order (analytics values, JSON helpers). Lookups are
// linear: these maps hold a handful of entries.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit {

template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [k, v] : entries) Set(k, v);
    }

    // Overwrites the value of a present key in place, else appends the pair.
    void Set(std::string_view key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        _entries.emplace_back(std::string(key), std::move(value));
    }
    const V* Find(std::string_view key) const {
        for (const auto& [k, v] : _entries)
            if (k == key) return &v;
        return nullptr;
    }
    V* Find(std::string_view key) {
        for (auto& [k, v] : _entries)
            if (k == key) return &v;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

using OrderedStringMap = OrderedMap<std::string>;

}  // namespace toolkit
