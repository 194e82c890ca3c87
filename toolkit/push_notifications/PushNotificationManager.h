// PushNotificationManager.h — the push seam: takes its service from PushNotificationFactory, starts it at the end of
// the toolkit's start-up, and writes one engine log line per push event on the bus (never its message or token).
// Its bus handlers are removed when it is destroyed.
#pragma once

#include <memory>

#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/interfaces/IPushNotificationService.h"
#include "toolkit/interfaces/IReadyCheck.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

class DummyPushNotificationService final : public IPushNotificationService {
public:
    void Init() override { TorvexGamesLoger::DebugLog("DummyPushNotification: Init"); }
};

class PushNotificationFactory {
public:
    static std::shared_ptr<IPushNotificationService> CreatePushNotificationService() {
        return std::make_shared<DummyPushNotificationService>();
    }
};

class PushNotificationManager final : public IReadyCheck {
public:
    PushNotificationManager();
    ~PushNotificationManager() override;
    PushNotificationManager(const PushNotificationManager&) = delete;
    PushNotificationManager& operator=(const PushNotificationManager&) = delete;

    void Init();
    bool IsReady() const override { return _isReady; }
    IPushNotificationService& Service() const { return *_pushNotificationService; }

private:
    void OnPushOpened(EventPayload* data);
    void OnPushReceived(EventPayload* data);
    void OnPushRegisteredSuccess(EventPayload* data);
    void OnPushRegisteredError(EventPayload* data);
    template <class F>
    static void ForEachHandler(F&& f);

    EventsObserver& _bus;
    bool _isReady = false;
    std::shared_ptr<IPushNotificationService> _pushNotificationService;
};

}  // namespace toolkit
