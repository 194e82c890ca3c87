#include "engine/debug_console/DebugConsolePackage.h"

#include <algorithm>

namespace engine::debug_console {

void OptionsRegistry::AddOptionContainer(const std::shared_ptr<IOptionsContainer>& container) {
    if (container) _containers.push_back(container);
}

void OptionsRegistry::RemoveOptionContainer(const IOptionsContainer& container) {
    std::erase_if(_containers, [&](const std::weak_ptr<IOptionsContainer>& w) {
        auto alive = w.lock();
        return !alive || alive.get() == &container;
    });
}

std::vector<std::shared_ptr<IOptionsContainer>> OptionsRegistry::Containers() const {
    std::vector<std::shared_ptr<IOptionsContainer>> out;
    for (const auto& w : _containers)
        if (auto alive = w.lock()) out.push_back(std::move(alive));
    return out;
}

void DebugConsolePackage::Init() {
    if (_started) {
        ++_ignoredStarts;
        return;
    }
    _started = true;
}

std::vector<DebugConsolePackage::Category> DebugConsolePackage::Panel() const {
    std::vector<Category> categories;
    for (const auto& container : _options.Containers()) {
        for (auto& entry : container->Entries()) {
            auto it = std::find_if(categories.begin(), categories.end(),
                                   [&](const Category& c) { return c.name == entry.category; });
            if (it == categories.end()) it = categories.insert(categories.end(), Category{entry.category, {}});
            it->entries.push_back(std::move(entry));
        }
    }
    for (auto& c : categories)
        std::stable_sort(c.entries.begin(), c.entries.end(), [](const PanelEntry& a, const PanelEntry& b) {
            return (a.sort ? a.sort->sortPriority : 0) < (b.sort ? b.sort->sortPriority : 0);
        });
    return categories;
}

std::optional<PanelEntry> DebugConsolePackage::Find(std::string_view entryName) const {
    for (const auto& category : Panel())
        for (const auto& entry : category.entries)
            if (entry.name == entryName) return entry;
    return std::nullopt;
}

bool DebugConsolePackage::Invoke(std::string_view entryName) {
    auto entry = Find(entryName);
    if (!entry || entry->kind != PanelEntry::Kind::Command || !entry->invoke) return false;
    _runtime.Guard([&] { entry->invoke(); });
    return true;
}

bool DebugConsolePackage::SetText(std::string_view entryName, const std::string& text) {
    auto entry = Find(entryName);
    if (!entry || entry->kind != PanelEntry::Kind::TextProperty || !entry->set) return false;
    entry->set(text);
    return true;
}

std::optional<std::string> DebugConsolePackage::GetText(std::string_view entryName) const {
    auto entry = Find(entryName);
    if (!entry || entry->kind != PanelEntry::Kind::TextProperty || !entry->get) return std::nullopt;
    return entry->get();
}

}  // namespace engine::debug_console
