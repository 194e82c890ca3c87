// DebugConsolePackage.h — the in-game debug console: once started, a panel of entries by category that
// options objects register (commands, and text properties the panel edits). The window backend draws the panel;
// headless, this model is what tests drive.
//
// Options objects register through the options registry, reached by the package's service lookup
// (GetService<OptionsRegistry>()), whether or not the console has started. The registry holds them weakly, so an
// options object may go first. A repeated start is ignored.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace engine::debug_console {

// Tells the panel a property's value changed: the sender and the property's name.
class INotifyPropertyChanged {
public:
    using PropertyChangedEventHandler = Event<const void*, const std::string&>;
    virtual ~INotifyPropertyChanged() = default;
    virtual PropertyChangedEventHandler& PropertyChangedEvent() = 0;
};

// What an entry may carry besides its name and category.
struct DisplayNameAttribute {
    std::string name;
};
struct IncrementAttribute {
    double increment = 1;
};
struct NumberRangeAttribute {
    double min = 0, max = 0;
};
struct SortAttribute {
    int sortPriority = 0;
};

struct PanelEntry {
    enum class Kind { Command, TextProperty };
    std::string name;
    std::string category;
    Kind kind = Kind::Command;
    std::function<void()> invoke;                       // a command
    std::function<std::string()> get;                   // a text property
    std::function<void(const std::string&)> set;
    std::optional<DisplayNameAttribute> displayName;
    std::optional<IncrementAttribute> increment;
    std::optional<NumberRangeAttribute> range;
    std::optional<SortAttribute> sort;

    const std::string& Label() const { return displayName ? displayName->name : name; }
};

// An options object: the entries it shows.
class IOptionsContainer {
public:
    virtual ~IOptionsContainer() = default;
    virtual std::vector<PanelEntry> Entries() = 0;
};

class OptionsRegistry {
public:
    void AddOptionContainer(const std::shared_ptr<IOptionsContainer>& container);
    void RemoveOptionContainer(const IOptionsContainer& container);
    // The containers still alive, in registration order.
    std::vector<std::shared_ptr<IOptionsContainer>> Containers() const;

private:
    std::vector<std::weak_ptr<IOptionsContainer>> _containers;
};

class DebugConsolePackage final : public RuntimeModule {
public:
    struct Category {
        std::string name;
        std::vector<PanelEntry> entries;
    };

    explicit DebugConsolePackage(Runtime& runtime) : _runtime(runtime) {}

    static DebugConsolePackage& Current() { return Runtime::Current().GetModule<DebugConsolePackage>(); }

    // Starts the console: the panel shows from now on. A repeated start is ignored (and counted).
    void Init();
    bool IsStarted() const { return _started; }
    int IgnoredStarts() const { return _ignoredStarts; }

    template <class T>
    T* GetService() {
        if constexpr (std::is_same_v<T, OptionsRegistry>)
            return &_options;
        else
            return nullptr;
    }

    // Every registered entry by category, categories in the order first seen, entries by sort priority.
    std::vector<Category> Panel() const;
    // The panel's actions, by entry name: false for an entry that is not there or of another kind.
    bool Invoke(std::string_view entryName);
    bool SetText(std::string_view entryName, const std::string& text);
    std::optional<std::string> GetText(std::string_view entryName) const;

private:
    std::optional<PanelEntry> Find(std::string_view entryName) const;

    Runtime& _runtime;
    OptionsRegistry _options;
    bool _started = false;
    int _ignoredStarts = 0;
};

}  // namespace engine::debug_console
