// DevToDevPushNotificationService.h — the analytics SDK's push-notification service.
#pragma once

#include "toolkit/interfaces/IPushNotificationService.h"

namespace vendors {

class DevToDevPushNotificationService final : public toolkit::IPushNotificationService {
public:
    void Init() override {
        // Vendor step: register for push messages, with a DevToDevPushNotificationListener receiving them.
    }
};

}  // namespace vendors
