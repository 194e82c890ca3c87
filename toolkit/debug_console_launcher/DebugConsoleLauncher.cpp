/*
 * Starts the console either immediately or from a bus handler, depending on whether the debug flag
 * is already set when Start runs.
 */
#include "toolkit/debug_console_launcher/DebugConsoleLauncher.h"

#include "toolkit/debug_console/DebugConsole.h"
#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/remote_configs/RemoteConfigValues.h"

namespace toolkit {

void RemoteConfigImplementation::Start(IDebugConsoleClickHandler& handler) {
    if (RemoteConfigValues::IsDebug()) {
        DebugConsole::Init(handler);
        return;
    }
    // The lambda keeps a reference to the handler and the returned subscription id is dropped, so
    // the handler must outlive the bus entry.
    EventsObserver::Instance().SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                                [&handler](EventPayload*) {
                                                    if (RemoteConfigValues::IsDebug()) DebugConsole::Init(handler);
                                                });
}

void EditorImplementation::Start(IDebugConsoleClickHandler& handler) { DebugConsole::Init(handler); }

}  // namespace toolkit
