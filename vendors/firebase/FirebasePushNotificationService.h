// FirebasePushNotificationService.h — the app SDK's push-notification service.
#pragma once

#include "toolkit/interfaces/IPushNotificationService.h"

namespace vendors {

class FirebasePushNotificationService final : public toolkit::IPushNotificationService {
public:
    void Init() override {
        // Vendor step: register for push messages and pass the token and messages on to the push bus events.
    }
};

}  // namespace vendors
