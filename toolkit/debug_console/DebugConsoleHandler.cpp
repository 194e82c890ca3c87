/*
 * Fetches the current runtime's handler and passes it to the launcher. The events it raises are
 * static, so all runtimes share their observers.
 */
#include "toolkit/debug_console/DebugConsoleHandler.h"

#include "toolkit/debug_console_launcher/DebugConsoleLauncher.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"

namespace toolkit {

DebugConsoleHandler& DebugConsoleHandler::Instance() { return ToolkitRuntime::Current().Get<DebugConsoleHandler>(); }

void DebugConsoleHandler::Init() { DebugConsoleLauncher::Launch(*this); }

}  // namespace toolkit
