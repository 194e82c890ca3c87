/*
 * Builds list entries from registry types and describes which of their fields are authored data.
 */
#include "framework/infrastructure/SearchableItemInfo.h"

#include <functional>

namespace framework {

SearchableItemInfo::SearchableItemInfo(const engine::TypeInfo& type)
    : ItemType(&type), ItemName(ShortName(type.name)), ItemFullName(type.name) {}

// Agrees with Equals: entries with the same type pointer hash alike, and those without a type all
// give 0.
std::size_t SearchableItemInfo::GetHashCode() const {
    return ItemType ? std::hash<const engine::TypeInfo*>{}(ItemType) : 0;
}

// For "framework::StateMachine" the separator is at 9, so the name starts at 11; a name without
// "::" is returned whole.
std::string SearchableItemInfo::ShortName(std::string_view fullName) {
    std::size_t separator = fullName.rfind("::");
    return std::string(separator == std::string_view::npos ? fullName : fullName.substr(separator + 2));
}

// ItemType is not described, so the full name must be enough to find the type again.
void SearchableItemInfo::Describe(engine::TypeBuilder<SearchableItemInfo>& b) {
    b.Name("framework::SearchableItemInfo")
        .Field("ItemName", &SearchableItemInfo::ItemName)
        .Field("ItemFullName", &SearchableItemInfo::ItemFullName);
}

void ServiceInfo::Describe(engine::TypeBuilder<ServiceInfo>& b) {
    b.Name("framework::ServiceInfo").Base<SearchableItemInfo>();
}

void ModuleInfo::Describe(engine::TypeBuilder<ModuleInfo>& b) { b.Name("framework::ModuleInfo").Base<SearchableItemInfo>(); }

}  // namespace framework
