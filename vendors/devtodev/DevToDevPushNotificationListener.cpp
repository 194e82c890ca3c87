/*
 * Each callback picks a push action and a one-entry payload, and the local Raise forms the event
 * name from the action and passes both to the bus.
 */
#include "vendors/devtodev/DevToDevPushNotificationListener.h"

#include <utility>

#include "toolkit/events_observer/EventsNameCreator.h"
#include "toolkit/events_observer/EventsObserver.h"

namespace vendors {

namespace {
void Raise(toolkit::PushActionsEnum action, toolkit::EventPayload payload) {
    toolkit::EventsObserver::Instance().RaiseEvent(
        toolkit::EventsNameCreator::GetName(toolkit::GameLoopEnum::PushNotification, action), std::move(payload));
}
}  // namespace

void DevToDevPushNotificationListener::RaisePushOpened(const std::string& message) {
    Raise(toolkit::PushActionsEnum::PushOpened, {{"message", message}});
}

void DevToDevPushNotificationListener::RaisePushReceived(const std::string& message) {
    Raise(toolkit::PushActionsEnum::PushReceived, {{"message", message}});
}

// The token is sent with either outcome, so an observer of the error event receives whatever the
// caller passed, even an empty string.
void DevToDevPushNotificationListener::RaisePushRegistered(bool success, const std::string& token) {
    Raise(success ? toolkit::PushActionsEnum::PushRegisteredSuccess : toolkit::PushActionsEnum::PushRegisteredError,
          {{"token", token}});
}

}  // namespace vendors
