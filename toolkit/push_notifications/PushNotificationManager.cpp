/*
 * Connects four push events to logging handlers for the manager's lifetime and owns the service
 * made by the factory. Construction subscribes and creates the service, while Init starts it
 * separately and makes the manager ready.
 */
#include "toolkit/push_notifications/PushNotificationManager.h"

#include "engine/core/Log.h"
#include "toolkit/events_observer/EventsNameCreator.h"

namespace toolkit {

// Passes each event name with its handler to the given function. The constructor and destructor
// both walk this one table, so a row added here is subscribed and removed alike.
template <class F>
void PushNotificationManager::ForEachHandler(F&& f) {
    using Member = void (PushNotificationManager::*)(EventPayload*);
    const std::pair<PushActionsEnum, Member> handlers[] = {
        {PushActionsEnum::PushOpened, &PushNotificationManager::OnPushOpened},
        {PushActionsEnum::PushReceived, &PushNotificationManager::OnPushReceived},
        {PushActionsEnum::PushRegisteredSuccess, &PushNotificationManager::OnPushRegisteredSuccess},
        {PushActionsEnum::PushRegisteredError, &PushNotificationManager::OnPushRegisteredError}};
    for (const auto& [action, member] : handlers) f(EventsNameCreator::GetName(GameLoopEnum::PushNotification, action), member);
}

PushNotificationManager::PushNotificationManager() : _bus(EventsObserver::Instance()) {
    // Subscribing comes before the service is created, so events raised from then on are logged.
    ForEachHandler([this](const std::string& name, auto member) { _bus.SubscribeToEvent(name, this, member); });
    _pushNotificationService = PushNotificationFactory::CreatePushNotificationService();
}

PushNotificationManager::~PushNotificationManager() {
    ForEachHandler([this](const std::string& name, auto member) { _bus.UnsubscribeFromEvent(name, this, member); });
}

void PushNotificationManager::Init() {
    _pushNotificationService->Init();
    // Set once the service's Init has returned; it does not wait for a registration result, which
    // arrives as a separate event.
    _isReady = true;
}

void PushNotificationManager::OnPushOpened(EventPayload*) { engine::Debug::Log("PushNotificationManager OnPushOpened"); }
void PushNotificationManager::OnPushReceived(EventPayload*) { engine::Debug::Log("PushNotificationManager OnPushReceived"); }
void PushNotificationManager::OnPushRegisteredSuccess(EventPayload*) {
    engine::Debug::Log("PushNotificationManager OnPushRegisteredSuccess");
}
void PushNotificationManager::OnPushRegisteredError(EventPayload*) {
    engine::Debug::Log("PushNotificationManager OnPushRegisteredError");
}

}  // namespace toolkit
