// DebugConsoleOptions.h — the options object on the console's panel: level commands and the level number to load.
// Made and registered with the package's options registry after the first scene has loaded (a start-up hook),
// whether or not the console has started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/debug_console/DebugConsolePackage.h"

namespace toolkit {

class DebugConsoleOptions final : public engine::debug_console::IOptionsContainer,
                                  public engine::debug_console::INotifyPropertyChanged {
public:
    // The entry attributes are the package's own.
    using DisplayNameAttribute = engine::debug_console::DisplayNameAttribute;
    using IncrementAttribute = engine::debug_console::IncrementAttribute;
    using NumberRangeAttribute = engine::debug_console::NumberRangeAttribute;
    using SortAttribute = engine::debug_console::SortAttribute;

    // The sender and the property's name.
    engine::Event<const void*, const std::string&> PropertyChanged;

    static DebugConsoleOptions* Current();
    static void OnStartup();

    void ShowMediationDebugger();
    void LoadNextLevel();
    void CompleteLevel();
    void FailLevel();
    void LoadLevel();
    const std::string& InputValue() const { return _levelValue; }
    void SetInputValue(std::string value) { _levelValue = std::move(value); }

    void OnPropertyChanged(const std::string& propertyName);

    std::vector<engine::debug_console::PanelEntry> Entries() override;
    PropertyChangedEventHandler& PropertyChangedEvent() override { return InterfacePropertyChangedEventHandler; }

private:
    PropertyChangedEventHandler InterfacePropertyChangedEventHandler;
    std::string _levelValue;
};

}  // namespace toolkit
