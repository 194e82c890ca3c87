/*
 * Routes static panel commands to one handler kept in the current toolkit runtime. Init must run
 * before the commands, which all fetch the handler through the same checked accessor.
 */
#include "toolkit/debug_console/DebugConsole.h"

#include "engine/debug_console/DebugConsolePackage.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

namespace {
struct ConsoleState {
    std::unique_ptr<IConsoleImplementation> implementation;
    // Borrowed, unlike the implementation above, which is owned: the handler must outlive its use
    // by the console.
    IDebugConsoleClickHandler* handler = nullptr;
};
ConsoleState& State() { return ToolkitRuntime::Current().Get<ConsoleState>(); }
}  // namespace

void DebugConsole::Init(IDebugConsoleClickHandler& handler) {
    ConsoleState& state = State();
    // The handler is stored before the implementation starts, so a command raised during start-up
    // already finds it. A second Init replaces the handler and destroys the previous
    // implementation.
    state.handler = &handler;
    state.implementation = Implementations::CreateImplementation();
    state.implementation->Init();
}

// Looks at the handler alone, so it is already true while the implementation is still starting.
bool DebugConsole::IsInitialized() { return State().handler != nullptr; }

IDebugConsoleClickHandler& DebugConsole::Handler() {
    IDebugConsoleClickHandler* handler = State().handler;
    if (!handler) throw DebugConsoleError("DebugConsole: a panel command came before DebugConsole::Init");
    return *handler;
}

void DebugConsole::LoadNextLevel() { Handler().RaiseLoadNextLevel(); }
void DebugConsole::LoadLevel(const std::any& level) { Handler().RaiseLoadLevel(level); }
void DebugConsole::CompleteLevel() { Handler().RaiseLevelComplete(); }
void DebugConsole::FailLevel() { Handler().RaiseLevelFail(); }
void DebugConsole::ShowMediationDebugger() { Handler().RaiseShowMediationDebugger(); }

void ConsolePackageImplementation::Init() {
    engine::debug_console::DebugConsolePackage::Current().Init();
    TorvexGamesLoger::DebugLog("[DebugConsole] Console package - inited");
}

void DummyImplementation::Init() { TorvexGamesLoger::DebugLog("[DebugConsole] Dummy Implementation - inited"); }

}  // namespace toolkit
