// SearchableItemInfo.h — one entry of a type list (ServiceInfo in the service list, ModuleInfo in the module
// list): the type's short name for messages and its full name, which the installer resolves.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "framework/infrastructure/ISearchInfo.h"

namespace framework {

class SearchableItemInfo : public ISearchInfo {
public:
    SearchableItemInfo() = default;
    // Fills every field from the type.
    explicit SearchableItemInfo(const engine::TypeInfo& type);

    // Set only when a search made the entry; a list read from its asset has none.
    const engine::TypeInfo* ItemType = nullptr;
    std::string ItemName;      // "StateMachine"
    std::string ItemFullName;  // "framework::StateMachine"

    const std::string& ToString() const { return ItemName; }
    // Entries are equal when they hold the same type (two entries without one are equal).
    bool Equals(const SearchableItemInfo& other) const { return ItemType == other.ItemType; }
    bool operator==(const SearchableItemInfo& other) const { return Equals(other); }
    std::size_t GetHashCode() const;

    // The part of a full name after its last "::".
    static std::string ShortName(std::string_view fullName);

    static void Describe(engine::TypeBuilder<SearchableItemInfo>& b);
};

class ServiceInfo final : public SearchableItemInfo {
public:
    using SearchableItemInfo::SearchableItemInfo;
    static void Describe(engine::TypeBuilder<ServiceInfo>& b);
};

class ModuleInfo final : public SearchableItemInfo {
public:
    using SearchableItemInfo::SearchableItemInfo;
    static void Describe(engine::TypeBuilder<ModuleInfo>& b);
};

}  // namespace framework
