/*
 * Forwards the engine's pause callback to the event bus from an object that is kept across scenes.
 */
#include "toolkit/events_observer/ApplicationFocusHandler.h"

#include "engine/core/GameObject.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

void ApplicationFocusHandler::Awake() {
    TorvexGamesLoger::DebugLog("[ApplicationFocusHandler] Awake");
    engine::DontDestroyOnLoad(GetGameObject());
}

void ApplicationFocusHandler::OnApplicationPause(bool paused) {
    // The payload is a temporary that ends with this call, so handlers must not keep its pointer.
    EventsObserver::Instance().RaiseEvent(paused ? ApplicationPauseEvent : ApplicationResumeEvent, EventPayload{});
}

}  // namespace toolkit
