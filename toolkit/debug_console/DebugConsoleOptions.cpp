/*
 * Supplies the debug panel with its options container. OnStartup creates the container, stores it
 * in the runtime and offers it to the package's registry. Entries describes the commands and the
 * level input as callbacks bound to the container, and the commands forward to DebugConsole, so
 * they throw until DebugConsole::Init has run.
 */
#include "toolkit/debug_console/DebugConsoleOptions.h"

#include "toolkit/debug_console/DebugConsole.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

namespace {
struct CurrentOptions {
    std::shared_ptr<DebugConsoleOptions> options;
};
}  // namespace

// Null until OnStartup has run in this runtime.
DebugConsoleOptions* DebugConsoleOptions::Current() { return ToolkitRuntime::Current().Get<CurrentOptions>().options.get(); }

void DebugConsoleOptions::OnStartup() {
    // A reference to the runtime's slot, so the assignment below replaces the stored container
    // rather than a local copy.
    auto& current = ToolkitRuntime::Current().Get<CurrentOptions>().options;
    current = std::make_shared<DebugConsoleOptions>();
    auto& package = engine::debug_console::DebugConsolePackage::Current();
    // Without a registry the container is still created and Current returns it; it is just not
    // registered with the panel.
    if (auto* registry = package.GetService<engine::debug_console::OptionsRegistry>()) registry->AddOptionContainer(current);
}

void DebugConsoleOptions::ShowMediationDebugger() { DebugConsole::ShowMediationDebugger(); }
void DebugConsoleOptions::LoadNextLevel() { DebugConsole::LoadNextLevel(); }
void DebugConsoleOptions::CompleteLevel() { DebugConsole::CompleteLevel(); }
void DebugConsoleOptions::FailLevel() { DebugConsole::FailLevel(); }
// The text is sent as stored, with no parsing into a number, so whoever observes the event must
// cast the std::any to the stored type and handle input that is no valid level.
void DebugConsoleOptions::LoadLevel() { DebugConsole::LoadLevel(std::any(_levelValue)); }

void DebugConsoleOptions::OnPropertyChanged(const std::string& propertyName) {
    // Both events carry the same arguments, and observers of PropertyChanged are raised first.
    PropertyChanged.Raise(this, propertyName);
    InterfacePropertyChangedEventHandler.Raise(this, propertyName);
}

std::vector<engine::debug_console::PanelEntry> DebugConsoleOptions::Entries() {
    using Entry = engine::debug_console::PanelEntry;
    auto command = [this](const char* name, const char* category, void (DebugConsoleOptions::*action)()) {
        Entry e;
        e.name = name;
        e.category = category;
        e.kind = Entry::Kind::Command;
        // The action is captured by value because it is a parameter that ends when the outer
        // lambda returns. The container is captured as a raw pointer, so an entry must not be
        // invoked after the container is gone.
        e.invoke = [this, action] { (this->*action)(); };
        return e;
    };
    Entry input;
    input.name = "InputValue";
    // Shares its category with the LoadLevel command, which sends whatever text was last set here.
    input.category = "load_level";
    input.kind = Entry::Kind::TextProperty;
    input.get = [this] { return _levelValue; };
    input.set = [this](const std::string& value) { _levelValue = value; };  // notifies nothing
    return {command("ShowMediationDebugger", "apploving_settings", &DebugConsoleOptions::ShowMediationDebugger),
            command("LoadNextLevel", "load_next_level", &DebugConsoleOptions::LoadNextLevel),
            command("CompleteLevel", "current_level", &DebugConsoleOptions::CompleteLevel),
            command("FailLevel", "current_level", &DebugConsoleOptions::FailLevel),
            command("LoadLevel", "load_level", &DebugConsoleOptions::LoadLevel),
            std::move(input)};
}

}  // namespace toolkit
