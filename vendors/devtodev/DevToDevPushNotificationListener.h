// DevToDevPushNotificationListener.h — turns the push SDK's callbacks into the push bus events the push manager
// observes: PushNotificationPushOpened and PushNotificationPushReceived with {"message"}, and
// PushNotificationPushRegisteredSuccess or PushNotificationPushRegisteredError with {"token"}. Main thread only: a
// vendor callback on another thread is posted first.
#pragma once

#include "toolkit/interfaces/IPushNotificationListener.h"

namespace vendors {

class DevToDevPushNotificationListener final : public toolkit::IPushNotificationListener {
public:
    void RaisePushOpened(const std::string& message) override;
    void RaisePushReceived(const std::string& message) override;
    void RaisePushRegistered(bool success, const std::string& token) override;
};

}  // namespace vendors
