// DebugConsole.h — what the console's panel calls: each command goes to the handler given at Init. A command
// before Init throws DebugConsoleError.
#pragma once

#include <any>
#include <memory>
#include <stdexcept>

#include "toolkit/debug_console/DebugConsoleInterfaces.h"

namespace toolkit {

class DebugConsoleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class DebugConsole {
public:
    // Stores the handler and starts the console package (a new implementation each time).
    static void Init(IDebugConsoleClickHandler& handler);
    static bool IsInitialized();

    static void LoadNextLevel();
    static void LoadLevel(const std::any& level);
    static void CompleteLevel();
    static void FailLevel();
    static void ShowMediationDebugger();

private:
    static IDebugConsoleClickHandler& Handler();
};

// The console behind the panel: the debug-console package.
class ConsolePackageImplementation final : public IConsoleImplementation {
public:
    void Init() override;
};

// A console that does nothing but say so (silently).
class DummyImplementation final : public IConsoleImplementation {
public:
    void Init() override;
};

class Implementations {
public:
    static std::unique_ptr<IConsoleImplementation> CreateImplementation() {
        return std::make_unique<ConsolePackageImplementation>();
    }
};

}  // namespace toolkit
