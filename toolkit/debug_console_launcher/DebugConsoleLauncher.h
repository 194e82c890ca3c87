// DebugConsoleLauncher.h — starts the debug console when remote configuration allows it: at once when "IsDebug" is
// true, else on each later "RemoteConfigUpdated" that finds it true (the gate is never removed, so each such
// update starts the console again; the package ignores a repeated start).
#pragma once

#include <memory>

#include "toolkit/debug_console/DebugConsoleInterfaces.h"

namespace toolkit {

class RemoteConfigImplementation final : public IDCLauncherImplementation {
public:
    void Start(IDebugConsoleClickHandler& handler) override;
};

// Starts the console at once.
class EditorImplementation final : public IDCLauncherImplementation {
public:
    void Start(IDebugConsoleClickHandler& handler) override;
};

class ImplementationFactory {
public:
    static std::unique_ptr<IDCLauncherImplementation> CreateImplementation() {
        return std::make_unique<RemoteConfigImplementation>();
    }
};

class DebugConsoleLauncher {
public:
    static void Launch(IDebugConsoleClickHandler& handler) { ImplementationFactory::CreateImplementation()->Start(handler); }
};

}  // namespace toolkit
